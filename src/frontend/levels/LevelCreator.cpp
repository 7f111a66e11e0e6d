/*
 * Thins two lists of candidate points at random. A point that is taken out of its list survives,
 * while whatever is still listed at the end is destroyed. The start takes its pose in between,
 * from a mission point that is about to go.
 */
#include "frontend/levels/LevelCreator.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

constexpr float startHeight = 2.5f;

void KeepOneOf(std::vector<Ref<SceneObject>>& candidates) {
    candidates.erase(candidates.begin() + Random::Range(0, static_cast<int>(candidates.size())));
}

}  // namespace

void LevelCreator::Describe(TypeInfo<LevelCreator>& type) {
    type.Field("missionlist", &LevelCreator::missionlist)
        .Field("finallist", &LevelCreator::finallist)
        .Field("startpoint", &LevelCreator::startpoint)
        .Field("number", &LevelCreator::number)
        .Method("CreartLevel", &LevelCreator::CreartLevel);
}

void LevelCreator::CreartLevel() {
    // With `number` at 4 it takes at least 5 mission points: four to keep and one left over for
    // the start. A negative number counts as 0.
    if (std::ssize(missionlist) <= std::max(number, 0) || finallist.empty()) {
        Log::Error("{} needs more than {} mission points, and a final point", Path(), number);
        return;
    }
    for (int i = 0; i < number; ++i) KeepOneOf(missionlist);
    const Transform& start = Random::Pick(missionlist)->GetTransform();
    startpoint->SetPose(start.Position(), start.Rotation());
    KeepOneOf(finallist);
    startpoint->Translate({0, startHeight, 0});
    // The exchange empties the member list, so it holds no reference to a destroyed point.
    for (const Ref<SceneObject>& point : std::exchange(missionlist, {})) DestroyNow(point);
    for (const Ref<SceneObject>& point : std::exchange(finallist, {})) DestroyNow(point);
}

}  // namespace kerbside
