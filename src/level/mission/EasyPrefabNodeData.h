#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "level/mission/EasyPrefabsStringData.h"

namespace kerbside {

/// An object placed from a template.
struct PlacedPrefab {
    std::string name;  ///< The template's `assetName`.
    Template prefab;
    Vec3 position;  ///< Relative to the parent, like the angles and the scale.
    Vec3 angle;
    Vec3 scale{1};
    std::vector<EasyPrefabsStringData> exData;
};

/// One record of a node list, which holds a tree in depth-first order.
struct EasyPrefabNodeData : PlacedPrefab {
    /// A place on the level's road. With one, the position and angles are relative to it.
    std::string place;
    int depth = 0;  ///< 0 for a child of the list's holder.
    bool isFirsrOfChild = false;

    static void Describe(TypeInfo<EasyPrefabNodeData>& type);
};

/// A placed object with those below it, as they are captured.
struct EasyPrefabNodeDataTree : PlacedPrefab {
    std::vector<EasyPrefabNodeDataTree> list;
};

}  // namespace kerbside
