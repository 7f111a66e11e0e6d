/*
 * Sends each link's scene through ChangeScene with the same second argument, so menus reached this
 * way all change alike.
 */
#include "frontend/SceneLink.h"

#include "core/scenes/ChangeScene.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SceneLink::Describe(TypeInfo<SceneLink>& type) {
    type.Field("sceneName", &SceneLink::sceneName).Method("Follow", &SceneLink::Follow);
}

void SceneLink::FadeTo(const std::string& scene) {
    ChangeScene::StartChange(scene, 2);
}

}  // namespace kerbside
