/*
 * Switches a projector off at the start, then sets it each late frame from the visibility of this
 * object's mesh.
 */
#include "world/props/LampCull.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void LampCull::Describe(TypeInfo<LampCull>& type) {
    type.Field("light", &LampCull::light);
}

void LampCull::OnStart() {
    lamp = GetComponent<MeshRenderer>();
    if (light) light->SetEnabled(false);
}

void LampCull::OnLateFrame() {
    // Without a mesh renderer the projector stays dark.
    if (light) light->SetEnabled(lamp && lamp->IsVisible());
}

}  // namespace kerbside
