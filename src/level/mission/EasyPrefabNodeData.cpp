/*
 * Describes the fields of a node list's record, including those it inherits from PlacedPrefab,
 * which has no description of its own. A field added to either struct needs its line here as well.
 */
#include "level/mission/EasyPrefabNodeData.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void EasyPrefabNodeData::Describe(TypeInfo<EasyPrefabNodeData>& type) {
    type.Field("name", &EasyPrefabNodeData::name)
        .Field("prefab", &EasyPrefabNodeData::prefab)
        .Field("place", &EasyPrefabNodeData::place)
        .Field("position", &EasyPrefabNodeData::position)
        .Field("angle", &EasyPrefabNodeData::angle)
        .Field("scale", &EasyPrefabNodeData::scale)
        .Field("depth", &EasyPrefabNodeData::depth)
        .Field("exData", &EasyPrefabNodeData::exData)
        .Field("isFirsrOfChild", &EasyPrefabNodeData::isFirsrOfChild);
}

}  // namespace kerbside
