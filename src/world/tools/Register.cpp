/*
 * Adds the component types of the tools to the registry it is given, those of the selector first.
 * A new component needs both its include and a line in RegisterTools.
 */
#include "world/tools/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/tools/GetColorData.h"
#include "world/tools/Holders.h"
#include "world/tools/ItemSkin.h"
#include "world/tools/PrefabItemPreload.h"
#include "world/tools/RandomDestroy.h"
#include "world/tools/Replace.h"
#include "world/tools/ReplacePrefab.h"
#include "world/tools/SceneObjectPrefabList.h"
#include "world/tools/SceneObjectPrefabReplace.h"
#include "world/tools/SplineRenderer.h"
#include "world/tools/Terrain.h"
#include "world/tools/TerrainChange.h"
#include "world/tools/Wireframe.h"
#include "world/tools/qb_Group.h"
#include "world/tools/selector/Register.h"

namespace kerbside {

// Ball, MultiplePrefabsManager, MultipleSavePrefab and qb_ObjectContainer have no include that
// bears their name. TreeInstance has a Describe too but is not added, being a plain struct and not
// a component.
void RegisterTools(TypeRegistry& types) {
    RegisterSelector(types);
    types.Add<Ball>();
    types.Add<GetColorData>();
    types.Add<ItemSkin>();
    types.Add<MultiplePrefabsManager>();
    types.Add<MultipleSavePrefab>();
    types.Add<PrefabItemPreload>();
    types.Add<qb_Group>();
    types.Add<qb_ObjectContainer>();
    types.Add<RandomDestroy>();
    types.Add<Replace>();
    types.Add<ReplacePrefab>();
    types.Add<SceneObjectPrefabList>();
    types.Add<SceneObjectPrefabReplace>();
    types.Add<SplineRenderer>();
    types.Add<Terrain>();
    types.Add<TerrainChange>();
    types.Add<Wireframe>();
}

}  // namespace kerbside
