/*
 * Hides the children of other skins at the start, then follows the main camera's flattened
 * position. Without a main camera the object stays where it was.
 */
#include "world/scenery/Horizon.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/scenery/SceneChanger.h"

namespace kerbside {

void Horizon::OnStart() {
    SceneChanger::ShowVariant(GetObject());
}

void Horizon::OnLateFrame() {
    if (const Ref<Camera> camera = Camera::Main()) {
        GetTransform().SetPosition(Flat(camera->GetTransform().Position()));
    }
}

}  // namespace kerbside
