/*
 * Keeps the run's Stage list of enabled lights in the order they were enabled, which
 * GatherLighting depends on when it takes the last directional light as its sun.
 */
#include "engine/render/Light.h"

#include "engine/base/PerRun.h"
#include "engine/render/Stage.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Light::Describe(TypeInfo<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("colour", &Light::colour)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("castsShadow", &Light::castsShadow)
        .Field("nightOnly", &Light::nightOnly);
}

void Light::OnEnable() {
    PerRun<Stage>().lights.push_back(this);
}

void Light::OnDisable() {
    // The lights that stay keep their order.
    std::erase(PerRun<Stage>().lights, this);
}

}  // namespace kerbside
