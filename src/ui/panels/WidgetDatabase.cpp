/*
 * Holds the rows that tie a panel's id to its template and flags, with the edits that can be made
 * to them. WidgetManager reads the rows through GetDatabase and takes the first with a matching
 * Id, so their order matters only when an Id occurs twice.
 */
#include "ui/panels/WidgetDatabase.h"

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void WidgetData::Describe(TypeInfo<WidgetData>& type) {
    type.Field("Id", &WidgetData::Id)
        .Field("perfabPath", &WidgetData::perfabPath)
        .Field("PoolOnLoad", &WidgetData::PoolOnLoad)
        .Field("dialogWidget", &WidgetData::dialogWidget);
}

void WidgetDatabase::Describe(TypeInfo<WidgetDatabase>& type) {
    type.Field("database", &WidgetDatabase::database)
        .Property("COUNT", &WidgetDatabase::COUNT)
        .Method("Add", &WidgetDatabase::Add)
        .Method("Remove", &WidgetDatabase::Remove)
        .Method("RemoveAt", &WidgetDatabase::RemoveAt)
        .Method("SortAlphabeticallyAtoZ", &WidgetDatabase::SortAlphabeticallyAtoZ);
}

const WidgetData* WidgetDatabase::GameUI(int index) const {
    return index >= 0 && index < COUNT() ? &database[index] : nullptr;
}

// Equality covers all four fields, so an entry with the same Id but another PoolOnLoad stays. Of
// several equal rows the first goes.
void WidgetDatabase::Remove(const WidgetData& entry) {
    const auto found = std::ranges::find(database, entry);
    if (found != database.end()) database.erase(found);
}

void WidgetDatabase::RemoveAt(int index) {
    // GameUI serves as the range check: -1 or COUNT() gives null and nothing is erased.
    if (GameUI(index)) database.erase(database.begin() + index);
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // Being stable, the sort keeps rows of the same Id in their order, so a lookup by Id still
    // finds the same one.
    std::ranges::stable_sort(database, {},
                             [](const WidgetData& entry) { return ToLower(EnumName(entry.Id)); });
}

}  // namespace kerbside
