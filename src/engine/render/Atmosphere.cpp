/*
 * Keeps the enabled atmospheres in a list on the run's Stage, in the order they were enabled, and
 * takes the last as the current one. Disabling that one brings back the one enabled before it.
 * Night is worked out from the fog colour whenever it is asked for.
 */
#include "engine/render/Atmosphere.h"

#include "engine/base/PerRun.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Atmosphere::Describe(TypeInfo<Atmosphere>& type) {
    type.Field("sky", &Atmosphere::sky)
        .Field("zenith", &Atmosphere::zenith)
        .Field("fogColour", &Atmosphere::fogColour)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogEnd", &Atmosphere::fogEnd)
        .Field("ambient", &Atmosphere::ambient)
        .Field("bounce", &Atmosphere::bounce)
        .Field("clouds", &Atmosphere::clouds)
        .Field("cloudColour", &Atmosphere::cloudColour)
        .Field("shadowDistance", &Atmosphere::shadowDistance)
        .Property("night", &Atmosphere::Night);
}

Atmosphere* Atmosphere::Current() {
    const std::vector<Atmosphere*>& atmospheres = PerRun<Stage>().atmospheres;
    return atmospheres.empty() ? nullptr : atmospheres.back();
}

float Atmosphere::CurrentNight() {
    const Atmosphere* current = Current();
    return current ? current->Night() : 0;
}

void Atmosphere::OnEnable() {
    PerRun<Stage>().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(PerRun<Stage>().atmospheres, this);
}

float Atmosphere::Night() const {
    const float brightness = 0.3f * fogColour.r + 0.6f * fogColour.g + 0.1f * fogColour.b;
    // The brighter bound comes first, so the result rises as the fog darkens: 0.55 gives 0, 0.425
    // gives 0.5 and 0.3 gives 1.
    return InverseLerp(0.55f, 0.3f, brightness);
}

}  // namespace kerbside
