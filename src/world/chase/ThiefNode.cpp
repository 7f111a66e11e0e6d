/*
 * Turns a stretch of lane into a thief's run and follows it to its end as a mission step.
 * MissionInit places the road points and hands them to the robber, then AwaitFate watches him
 * independently of the mission's order. `settled` joins the two: whichever comes later, his fate
 * or the step's turn, completes the step.
 */
#include "world/chase/ThiefNode.h"

#include "engine/base/Log.h"
#include "engine/physics/Car.h"
#include "engine/scene/TypeInfo.h"
#include "engine/spline/Polyline.h"
#include "level/hud/InGameMission.h"
#include "level/rule/CarParkGameRule.h"
#include "world/chase/Chase.h"
#include "world/chase/normalRobberMove.h"
#include "world/chase/playCrashAnim.h"
#include "world/roads/RoadMapCreator.h"

namespace kerbside {

namespace {

constexpr float pointSpacing = 8;
constexpr float swerveLength = 64;

}  // namespace

void ThiefNode::Describe(TypeInfo<ThiefNode>& type) {
    type.Base<MissionNode>()
        .Field("robber", &ThiefNode::robber)
        .Field("hideout", &ThiefNode::hideout)
        .Field("roadPoint", &ThiefNode::roadPoint)
        .Field("speed", &ThiefNode::speed)
        .Field("reach", &ThiefNode::reach)
        .Field("weave", &ThiefNode::weave);
}

Polyline ThiefNode::Lane() const {
    return GetComponentInParents<RoadMapCreator>()->Lane();
}

float ThiefNode::From() const {
    // Projects the step's own place onto the lane. Chase compares these distances to find runs
    // that overlap.
    return Lane().BearingOf(GetTransform().Position()).along;
}

void ThiefNode::MissionInit() {
    MissionNode::MissionInit();
    // Has to happen before the robber's OnStart copies this into `oldSpeed`, the value that
    // RunAllRobbers puts back after an arrest.
    robber->moveSpeed = speed;
    LayRun();
    StartTask(AwaitFate());
}

void ThiefNode::LayRun() {
    const Polyline lane = Lane();
    const float from = From();
    if (from + reach > lane.Length()) Log::Fault("{}: the road ends before the run does", Path());

    // Rounds to whole strides so that the last point lies exactly at `reach`: 150 m gives 19
    // strides of about 7.9 m, hence 20 points. The minimum of one avoids a division by zero and
    // ensures the two points needed below.
    const float strides = std::max(std::round(reach / pointSpacing), 1.f);
    for (float stride = 0; stride <= strides; ++stride) {
        const float run = reach * stride / strides;
        // Swings smoothly from 0 at the start to the full `weave` after 32 m, and back to 0 after
        // 64 m.
        const float left = weave * (1 - std::cos(2 * pi * run / swerveLength)) / 2;
        const Vec3 position = lane.PointAt(from + run) - lane.RightAt(from + run) * left;
        robber->RoadPoints.emplace_back(
            Instantiate(roadPoint, {GetTransform(), position})->GetTransform());
    }
    // Short of the last point, at whose edge he would stop.
    const Vec3 last = robber->RoadPoints.back()->Position();
    const Vec3 approach = last - robber->RoadPoints.end()[-2]->Position();
    hideout->SetPose(last - Normalised(approach) * 2.f, LookRotation(approach));
}

Task ThiefNode::AwaitFate() {
    co_await Until([this] { return robber->IsCaught() || robber->HasEscaped(); });
    Chase& chase = *GetComponentInParents<Chase>();
    if (robber->HasEscaped()) {
        chase.CountEscape();
    } else {
        const auto arrest = CarParkGameRule::single->userCar->GetComponent<playCrashAnim>();
        co_await Until([&] { return !arrest->hasCheckThief; });
        hideout->GetObject().SetActive(false);
        chase.onCatch.Raise();
    }
    // Noted even if the step is not active yet; MissionStart then finds it and completes the step
    // at once.
    settled = true;
    if (isActive) MissionComplete();
}

void ThiefNode::MissionStart() {
    MissionNode::MissionStart();
    CarParkGameRule::single->ingameMission->mainTarget.emplace_back(robber->GetTransform());
    if (settled) MissionComplete();
}

void ThiefNode::MissionComplete() {
    std::erase(CarParkGameRule::single->ingameMission->mainTarget, Ref(robber->GetTransform()));
    MissionNode::MissionComplete();
}

}  // namespace kerbside
