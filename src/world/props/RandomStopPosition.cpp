/*
 * Picks one start point at random and destroys the rest. The flag initInAwake decides whether the
 * creation or the start callback makes the choice, so only one of them does.
 */
#include "world/props/RandomStopPosition.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RandomStopPosition::Describe(TypeInfo<RandomStopPosition>& type) {
    type.Field("stopPoints", &RandomStopPosition::stopPoints)
        .Field("initInAwake", &RandomStopPosition::initInAwake)
        .Method("RandomStopPoint", &RandomStopPosition::RandomStopPoint);
}

void RandomStopPosition::OnCreate() {
    if (initInAwake) RandomStopPoint();
}

void RandomStopPosition::OnStart() {
    if (!initInAwake) RandomStopPoint();
}

void RandomStopPosition::RandomStopPoint() {
    Log::Info("RandomStopPoint {}", ToText(static_cast<float>(Time::Now())));
    ExtensityMethod::ClearNullItem(stopPoints);
    const Ref<SceneObject> kept = Random::Pick(stopPoints);
    // With nothing picked, no point is renamed or destroyed.
    if (!kept) return;
    kept->SetName("CarStartPoint");
    kept->GetTransform().SetParent(nullptr);
    kept->SetActive(true);
    // Taken out before the loop, which destroys whatever the list still holds. A point that was
    // listed twice is removed in both places.
    std::erase(stopPoints, kept);
    for (const Ref<SceneObject>& other : stopPoints) ExtensityMethod::DestroyObject(other);
}

}  // namespace kerbside
