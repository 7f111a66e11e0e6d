/*
 * Drives a car along splines of control points by moving its transform directly. GetNearstTarget
 * picks the first point and a direction, and from then on OnFrame runs Drive while the state is
 * run. Drive turns, settles on the ground, moves, takes the next point when near enough, and sets
 * the speed for the next frame. Between splines the way leads over branch points, and where there
 * is none the car pauses. A collision halts it for a while, whereas Stop ends the driving
 * altogether.
 */
#include "world/traffic/NPCCarGuider.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"
#include "engine/spline/ControlPoint.h"
#include "world/traffic/TrafficPointInfo.h"

namespace kerbside {

namespace {

constexpr float slowestTurningSpeed = 0.1f;
constexpr float groundReach = 10;
constexpr float tiltRate = 5;
constexpr float emergencyBraking = 30;
constexpr float wheelDegreesPerMetre = 100;

bool IsEnd(const ControlPoint& point) {
    return point.IsFirst() || point.IsLast();
}

/// Where a branch point leads; none from any other point.
Ref<ControlPoint> Branch(const ControlPoint& point) {
    const auto branch = point.GetComponent<TrafficPointInfo>();
    return branch ? branch->GetNextTarget() : nullptr;
}

}  // namespace

void NPCCarGuider::Describe(TypeInfo<NPCCarGuider>& type) {
    type.Field("reachTargetDistance", &NPCCarGuider::reachTargetDistance)
        .Field("targetDesignRotationDuration", &NPCCarGuider::targetDesignRotationDuration)
        .Field("rotationLerpSpeedRange", &NPCCarGuider::rotationLerpSpeedRange)
        .Field("ray", &NPCCarGuider::ray)
        .Field("ray2", &NPCCarGuider::ray2)
        .Field("rayDistance", &NPCCarGuider::rayDistance)
        .Field("hitSleepTime", &NPCCarGuider::hitSleepTime)
        .Field("groundLayer", &NPCCarGuider::groundLayer)
        .Field("barrierLayer", &NPCCarGuider::barrierLayer)
        .Field("wheels", &NPCCarGuider::wheels)
        .Field("speedChangeSpeed", &NPCCarGuider::speedChangeSpeed)
        .Field("state", &NPCCarGuider::state)
        .Field("target", &NPCCarGuider::target)
        .Field("getNextPoint", &NPCCarGuider::getNextPoint)
        .Field("speed", &NPCCarGuider::speed)
        .Field("nowSpeed", &NPCCarGuider::nowSpeed)
        .Field("rotationLerpSpeed", &NPCCarGuider::rotationLerpSpeed)
        .Field("currentMaxRotationTime", &NPCCarGuider::currentMaxRotationTime)
        .Field("tempNextTargetDistance", &NPCCarGuider::tempNextTargetDistance)
        .Field("stoped", &NPCCarGuider::stoped)
        .Method("GetNearstTarget", &NPCCarGuider::GetNearstTarget)
        .Method("StartRun", &NPCCarGuider::StartRun)
        .Method("Pause", &NPCCarGuider::Pause)
        .Method("Stop", &NPCCarGuider::Stop)
        .Method("ChangeToRun", &NPCCarGuider::ChangeToRun)
        .Method("Hit", &NPCCarGuider::Hit)
        .Method("CaculateRotationLerpSpeed", &NPCCarGuider::CaculateRotationLerpSpeed);
}

// Of the two nearest control points it takes the one closer to "EndPoint", so that the car does
// not begin by turning back.
void NPCCarGuider::GetNearstTarget() {
    target = nullptr;
    const Ref<SceneObject> endPoint = FindObject("EndPoint");
    const auto points = ControlPoint::ByDistanceFrom(GetTransform().Position());
    if (!endPoint || points.size() < 2) return;
    const auto fromEnd = [&](const Ref<ControlPoint>& point) {
        // A missing neighbour counts as infinitely far, so at the end of a spline the comparison
        // below picks the side that exists.
        return point ? Distance(point->Position(), endPoint->GetTransform().Position())
                     : std::numeric_limits<float>::infinity();
    };

    const bool nearestLeads = fromEnd(points[0]) < fromEnd(points[1]);
    target = points[nearestLeads ? 0 : 1];
    if (IsEnd(*target)) {
        const Ref<ControlPoint> across = Branch(*target);
        if (!across) {
            target = target->Next();
            getNextPoint = nearestLeads;
            return;
        }
        // If the branch lands on an end that branches again, the second hop is taken at once.
        const Ref<ControlPoint> further = IsEnd(*across) ? Branch(*across) : nullptr;
        target = further ? further : across;
    }
    getNextPoint = fromEnd(target->Next()) < fromEnd(target->Previous());
}

// This clears the wanted speed, so set `speed` after the call or the car will not pull away.
void NPCCarGuider::StartRun() {
    GetNearstTarget();
    speed = 0;
    state = NpcCarState::run;
}

// The flag outlasts the state: a ChangeToRun still due after a collision would undo a mere pause,
// but OnFrame returns early once the flag is set.
void NPCCarGuider::Stop() {
    Pause();
    stoped = true;
}

void NPCCarGuider::CaculateRotationLerpSpeed() {
    const float distance = GetCurrentDistance();
    currentMaxRotationTime = targetDesignRotationDuration;
    rotationLerpSpeed = 0;
    // A car that hardly moves gets a rate of 0, on which Drive skips the turn; this also keeps a
    // speed of 0 out of the division below.
    if (nowSpeed <= slowestTurningSpeed) return;
    // The turn should be done within half the way to the target. At 10 metres a second and 20
    // metres away that is 1 second, for a rate of 1.12. From 80 metres the time is capped at the
    // default 2 seconds, and the rate of 0.56 is raised to the range's lower limit of 1.
    currentMaxRotationTime = std::min(distance * 0.5f / nowSpeed, targetDesignRotationDuration);
    rotationLerpSpeed =
        Clamp(1.12f / currentMaxRotationTime, rotationLerpSpeedRange.x, rotationLerpSpeedRange.y);
}

// Needs a target. The height difference is left out, so a point on a slope is reached as one on
// the level is.
float NPCCarGuider::GetCurrentDistance() {
    tempNextTargetDistance = Length(Flat(target->Position() - GetTransform().Position()));
    return tempNextTargetDistance;
}

bool NPCCarGuider::DetectBarrier() const {
    const auto blocked = [&](const Ref<Transform>& eye) {
        return eye && PerRun<Physics>().CastRay(eye->Position(), eye->Forward(), rayDistance,
                                                barrierLayer);
    };
    return blocked(ray) || blocked(ray2);
}

// The body is looked up on first use and then kept; while there is none, each call looks again.
Ref<Body> NPCCarGuider::Rigidbody() {
    if (!_rigid) _rigid = GetComponent<Body>();
    return _rigid;
}

void NPCCarGuider::OnStart() {
    nowSpeed = 0;
    speed = 0;
}

void NPCCarGuider::OnFrame() {
    if (stoped) return;
    // This comes before the check of the state, so Drive never runs without a target, even if
    // ChangeToRun has just been called.
    if (!target) Pause();
    if (state == NpcCarState::run) Drive(Time::Delta());
}

void NPCCarGuider::OnCollisionEnter(const Collision& collision) {
    // Colliders without a body do not stop the car, and a second collision during the halt does
    // not schedule another restart.
    if (state != NpcCarState::run || !collision.other.AttachedBody()) return;
    state = NpcCarState::hit;
    nowSpeed = 0;
    CallAfter("ChangeToRun", hitSleepTime);
}

void NPCCarGuider::OnTriggerExit(Collider& other) {
    if (other.Name() == "CarMainTrigger") Destroy(GetObject());
}

void NPCCarGuider::Drive(float seconds) {
    Transform& car = GetTransform();
    CaculateRotationLerpSpeed();
    // The body is put to sleep in each frame so that the physics does not move the car as well.
    if (Rigidbody()) Rigidbody()->Sleep();
    if (rotationLerpSpeed > 0) {
        car.SetForward(Lerp(car.Forward(), Normalised(target->Position() - car.Position()),
                            rotationLerpSpeed * seconds));
    }
    // The ground comes after the turn because it keeps the new yaw, and before the move so that
    // the car travels along the slope.
    FollowGround(seconds);
    if (nowSpeed > 0) car.Translate(axis::forward * (nowSpeed * seconds));
    if (DetectReachTarget()) AdvanceTarget();

    // Braking is much harder than pulling away: from 10 metres a second the car stands after a
    // third of a second, but by default needs a full second to regain that speed.
    nowSpeed = DetectBarrier() ? MoveTowards(nowSpeed, 0, emergencyBraking * seconds)
                               : MoveTowards(nowSpeed, speed, speedChangeSpeed * seconds);
    for (const Ref<Transform>& wheel : wheels) {
        if (wheel) wheel->Rotate({nowSpeed * seconds * wheelDegreesPerMetre, 0, 0});
    }
}

void NPCCarGuider::FollowGround(float seconds) {
    Transform& car = GetTransform();
    // The ray starts 10 metres above the car and reaches 10 metres below it, so it finds ground
    // that has risen over the car's position as well.
    const auto ground = PerRun<Physics>().CastRay(car.Position() + car.Up() * groundReach,
                                                  -car.Up(), 2 * groundReach, groundLayer);
    if (!ground) return;
    // The yaw is applied first and the tilt to the ground's normal second. On level ground the
    // tilt is none and just the yaw remains.
    const Quat upright =
        FromToRotation(axis::up, ground->normal) * AngleAxis(car.Angles().y, axis::up);
    // The position snaps to the ground at once, while the tilt is eased in over several frames.
    car.SetPose(ground->point, Slerp(car.Rotation(), upright, tiltRate * seconds));
}

void NPCCarGuider::AdvanceTarget() {
    if (const Ref<ControlPoint> onward = getNextPoint ? target->Next() : target->Previous()) {
        target = onward;
    } else if (const Ref<ControlPoint> across = Branch(*target)) {
        // On the new spline the car goes with the order of the points, unless it arrives at the
        // last one and has to go backwards.
        getNextPoint = !across->IsLast();
        target = across;
    } else {
        Pause();
    }
}

}  // namespace kerbside
