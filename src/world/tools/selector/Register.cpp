/*
 * Adds the selector and its conditions to the registry it is given, on behalf of RegisterTools.
 */
#include "world/tools/selector/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/tools/selector/SceneObjectSelector.h"
#include "world/tools/selector/SelectorComponentCondition.h"
#include "world/tools/selector/SelectorImageCondition.h"
#include "world/tools/selector/SelectorMeshFilterCondition.h"
#include "world/tools/selector/SelectorNameCondition.h"
#include "world/tools/selector/SelectorRendererCondition.h"
#include "world/tools/selector/SelectorTagAndLayerCondition.h"
#include "world/tools/selector/SelectorTextCondition.h"
#include "world/tools/selector/SelectorTransformCondition.h"

namespace kerbside {

// The base SelectorCondition is not added. SelectorComponentCondition, for one, takes over the
// base's fields and methods through Base in its own Describe.
void RegisterSelector(TypeRegistry& types) {
    types.Add<SceneObjectSelector>();
    types.Add<SelectorComponentCondition>();
    // None of the includes bears this type's name; it comes in with one of the others.
    types.Add<SelectorEditorFlagCondition>();
    types.Add<SelectorImageCondition>();
    types.Add<SelectorMeshFilterCondition>();
    types.Add<SelectorNameCondition>();
    types.Add<SelectorRendererCondition>();
    types.Add<SelectorTagAndLayerCondition>();
    types.Add<SelectorTextCondition>();
    types.Add<SelectorTransformCondition>();
}

}  // namespace kerbside
