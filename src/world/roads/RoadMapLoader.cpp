/*
 * Finds tile templates by file name, filtering a copy of the list so that its order is kept.
 */
#include "world/roads/RoadMapLoader.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RoadMapLoader::Describe(TypeInfo<RoadMapLoader>& type) {
    type.Field("maps", &RoadMapLoader::maps)
        .Field("startMap", &RoadMapLoader::startMap)
        .Field("endMap", &RoadMapLoader::endMap);
}

std::vector<Template> RoadMapLoader::Named(std::string_view name) const {
    std::vector<Template> named = maps;
    std::erase_if(named, [&](const Template& tile) { return NameOf(tile) != name; });
    return named;
}

std::string RoadMapLoader::NameOf(const Template& tile) {
    // Without a slash, npos + 1 wraps to 0 and the whole name stays; "Roads/Corner" becomes
    // "Corner".
    return tile.Name().substr(tile.Name().rfind('/') + 1);
}

}  // namespace kerbside
