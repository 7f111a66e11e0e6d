#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The tiles that a `RoadMapCreator` can lay.
class RoadMapLoader : public Component {
public:
    std::vector<Template> maps;
    Template startMap;
    Template endMap;

    static void Describe(TypeInfo<RoadMapLoader>& type);

    /// Every tile of that name. Tiles go by their file's name, so that the others need no loading.
    std::vector<Template> Named(std::string_view name) const;
    static std::string NameOf(const Template& tile);
};

}  // namespace kerbside
