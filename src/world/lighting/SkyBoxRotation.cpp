/*
 * Turns a sky material a little each frame and, when destroyed, gives it back the angle it had on
 * start.
 */
#include "world/lighting/SkyBoxRotation.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SkyBoxRotation::Describe(TypeInfo<SkyBoxRotation>& type) {
    type.Field("rotationSpeed", &SkyBoxRotation::rotationSpeed)
        .Field("ignoreTimeScale", &SkyBoxRotation::ignoreTimeScale)
        .Field("skyBoxMaterial", &SkyBoxRotation::skyBoxMaterial)
        .Property("currentRotation", &SkyBoxRotation::currentRotation);
}

void SkyBoxRotation::OnStart() {
    // This must happen before the first frame overwrites the angle. Without a material the
    // optional stays empty, and `OnDestroy` restores nothing.
    if (skyBoxMaterial) oldRotation = skyBoxMaterial->rotation;
    currentRotation = static_cast<float>(Random::Range(0, 360));
}

void SkyBoxRotation::OnFrame() {
    const float seconds = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // Wrapping keeps the angle within one turn: 359 plus 5 degrees a second for 0.4 seconds is
    // 361, which becomes 1.
    currentRotation = Wrap(currentRotation + rotationSpeed * seconds, 360);
    if (skyBoxMaterial) skyBoxMaterial->rotation = currentRotation;
}

void SkyBoxRotation::OnDestroy() {
    if (skyBoxMaterial && oldRotation) skyBoxMaterial->rotation = *oldRotation;
}

}  // namespace kerbside
