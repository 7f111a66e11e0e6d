#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "ui/panels/WidgetName.h"

namespace kerbside {

struct WidgetData {
    Zolvi::Widget::WidgetName Id = Zolvi::Widget::WidgetName::None;
    Template perfabPath;
    bool PoolOnLoad = false;  ///< The panel is kept for the next push when it is popped.
    bool dialogWidget = false;

    static void Describe(TypeInfo<WidgetData>& type);
    bool operator==(const WidgetData&) const = default;
};

/// The template of every panel. It is read from the template "WidgetDatabase", never instantiated.
class WidgetDatabase : public Component {
public:
    static void Describe(TypeInfo<WidgetDatabase>& type);

    const std::vector<WidgetData>& GetDatabase() const { return database; }

    int COUNT() const { return static_cast<int>(database.size()); }
    /// Null when the index is out of range.
    const WidgetData* GameUI(int index) const;
    void Add(const WidgetData& entry) { database.push_back(entry); }
    void Remove(const WidgetData& entry);
    void RemoveAt(int index);
    void SortAlphabeticallyAtoZ();

private:
    std::vector<WidgetData> database;
};

}  // namespace kerbside
