/*
 * Adds the components for scene changes and loading screens to the given registry. LoadingScreen
 * is not among them: it is abstract, so only the classes derived from it can exist as objects.
 */
#include "core/scenes/Register.h"

#include "core/scenes/BasicLoading.h"
#include "core/scenes/ChangeScene.h"
#include "core/scenes/FadeEffect.h"
#include "core/scenes/Loading.h"
#include "core/scenes/LoadingParts.h"
#include "core/scenes/SceneLoading.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterSceneChanges(TypeRegistry& types) {
    types.Add<Basic::Loading>();
    types.Add<ChangeScene>();
    types.Add<FadeEffect>();
    types.Add<Loading>();
    types.Add<Loading1>();
    types.Add<LoadingAnimate>();
    types.Add<LoadingSlot>();
    types.Add<LoadingTips>();
    types.Add<SceneLoading>();
    types.Add<SceneLoadingList>();
}

}  // namespace kerbside
