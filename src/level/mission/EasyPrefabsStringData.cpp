/*
 * Describes the three texts of a stored entry and formats them for reading.
 */
#include "level/mission/EasyPrefabsStringData.h"

#include <fmt/core.h>

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void EasyPrefabsStringData::Describe(TypeInfo<EasyPrefabsStringData>& info) {
    info.Field("Name", &EasyPrefabsStringData::Name)
        .Field("type", &EasyPrefabsStringData::type)
        .Field("value", &EasyPrefabsStringData::value);
}

// Name "count", type "System.Int32" and value "5" give "(count,System.Int32, 5)".
std::string EasyPrefabsStringData::ToString() const {
    return fmt::format("({},{}, {})", Name, type, value);
}

}  // namespace kerbside
