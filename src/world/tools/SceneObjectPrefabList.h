#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Template.h"

namespace kerbside {

/// A designer's list of templates, which go by the names of their roots.
class SceneObjectPrefabList : public Component {
public:
    std::vector<Template> prefabs;

    static void Describe(TypeInfo<SceneObjectPrefabList>& type);

    /// Drops the entries that name nothing, and logs an error for each name that comes again.
    void SortPrefabList();
    /// The last of that name, or none.
    Template GetPrefab(std::string_view name) const;
};

}  // namespace kerbside
