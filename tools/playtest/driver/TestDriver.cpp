/*
 * Plays a level frame by frame: Drive clears advertisements and tips away, asks the navigator for
 * the next goal, and then stops or sets the steering, throttle and brake axes. The plan is a queue
 * of legs that FollowPlan takes from the front. An empty plan is what makes Drive ask for a new
 * one, so code that finds the legs out of date just clears them. A thief close ahead goes before
 * the plan. nextPlanTime holds back planning, and lastProgressTime shows when the vehicle is
 * stuck.
 */
#include "playtest/driver/TestDriver.h"

#include <algorithm>
#include <limits>

#include "engine/ads/AdCard.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Car.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "level/freemode/FreeModeThief.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/hud/Tip.h"
#include "level/parking/ParkArea.h"
#include "level/rule/CarParkGameRule.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside::playtest {

namespace {

constexpr float creepingSpeed = 0.45f;
constexpr double patience = 2.5;    ///< Seconds without moving before the driver backs off.
constexpr float widestMiss = 2.5f;  ///< Metres off the plan at which it is made anew.

void TapTheMiddle() {
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        Input::Post(PointerEvent{phase, Screen::Size() / 2.f});
    }
}

/// Metres a second that keep the vehicle off a car ahead. One that stands in the way is nudged.
float SpeedInTraffic(const Car& car, LayerMask traffic) {
    // The ray reaches 24 m. A car hit at 20 m allows 8 m/s, one at 13 m would allow 1 and gets the
    // floor of 2, and no hit sets no limit.
    constexpr float closest = 12;
    const Transform& own = car.GetTransform();
    const auto hit =
        PerRun<Physics>().CastRay(own.Position() + axis::up, own.Forward(), 2 * closest, traffic);
    return hit ? std::max(hit->distance - closest, 2.f) : std::numeric_limits<float>::max();
}

}  // namespace

TestDriver::TestDriver() {
    steering.Register(Registry::Driving, "Horizontal");
    throttle.Register(Registry::Driving, "Vertical");
    brake.RegisterButton(Registry::Driving, "Jump");
}

bool TestDriver::CanSeeAndDrive(const CarParkGameRule& rule) {
    return rule.userCar && rule.userCar->canControl && rule.uiCtrl->startBlack->alpha < 0.5f;
}

bool TestDriver::IsLevelOver() {
    const Ref<CarParkGameRule> running = CarParkGameRule::single;
    return running && (running->iswin || running->isFail || running->uiCtrl->result->IsActive());
}

void TestDriver::Drive() {
    if (TapAdvertisementAway()) return;
    TapTipAway();
    // The navigator was made from the old rule, so this comparison has to come before rule is
    // overwritten below.
    if (rule != CarParkGameRule::single || !rule) navigator.reset();
    rule = CarParkGameRule::single;
    if (!rule || !CanSeeAndDrive(*rule)) {
        plan.clear();
        return Stop();
    }
    if (!navigator) {
        navigator.emplace(*rule);
        loiterers = FindComponents<FreeModeThief>();
    }

    const Goal next = navigator->NextGoal();
    const bool guideIsHalted = IsHalted(rule->NPCCar);
    if (next != goal) navigator->SetCourse(next);
    // Either change puts the legs out of date. Zeroing nextPlanTime lets the new plan be made in
    // this same frame.
    if (next != goal || guideIsHalted != guideWasHalted) {
        plan.clear();
        nextPlanTime = 0;
    }
    goal = next;
    guideWasHalted = guideIsHalted;

    if (IsParked()) return Stop();
    if (RunDownThief(*rule->userCar)) return plan.clear();
    if (plan.empty() && Time::Now() >= nextPlanTime) Replan();
    if (plan.empty()) return Stop();
    FollowPlan(*rule->userCar);
}

void TestDriver::TapTipAway() {
    const Ref<Tip> tip = FindComponent<Tip>();
    if (tip && tip->readOver) TapTheMiddle();
}

bool TestDriver::TapAdvertisementAway() {
    if (!AdCard::Showing()) return false;
    TapTheMiddle();
    return true;
}

bool TestDriver::IsParked() const {
    // The test for an empty plan keeps the vehicle from stopping early in a bay it is still
    // manoeuvring into.
    return goal.isBay && plan.empty() && goal.place->GetComponent<ParkingBay>()->time > 0;
}

bool TestDriver::RunDownThief(const Car& car) {
    if (goal.place && goal.place->Tag() == "Thief") return Ram(car, *goal.place, car.topSpeed);
    // One who loiters by the kerb is taken gently, so as to stay on the road.
    return std::ranges::any_of(loiterers, [&](Ref<FreeModeThief> thief) {
        return thief && thief->GetComponent<CharacterController>()->IsEnabled() &&
               Ram(car, thief->GetTransform(), 5);
    });
}

bool TestDriver::Ram(const Car& car, const Transform& thief, float speed) {
    constexpr float sight = 14;
    const Vec3 seen = Flat(car.GetTransform().PointToLocal(thief.Position()));
    // Only what lies within about 27 degrees of the nose counts: 3 m to the side needs at least 6
    // m ahead. Anything behind has a negative z and fails as well.
    if (seen.z < 2 * std::abs(seen.x) || Length(seen) > sight) return false;

    // The arc from the rear axle through the thief.
    const Vec3 aim = seen - axis::forward * car.RearAxleOffset();
    // A circle that starts along the heading and passes a point x aside at distance d has the
    // curvature 2x/d². A point 3 m aside and 6 m ahead gives 6/45, a radius of 7.5 m.
    Steer(car, 2 * aim.x / Dot(aim, aim));
    HoldSpeed(car, speed, false);
    return true;
}

void TestDriver::Replan() {
    plan = navigator->PlanFor(goal);
    lastProgressTime = Time::Now();
    if (plan.empty()) nextPlanTime = Time::Now() + 1;
}

void TestDriver::FollowPlan(const Car& car) {
    LegFollower& leg = plan.front();
    const float speed = std::abs(car.ForwardSpeed());
    const LegFollower::Advice advice = leg.Follow(RearAxleOf(car), speed);
    if (speed > 0.1f) lastProgressTime = Time::Now();

    if (std::abs(advice.offset) > widestMiss) return plan.clear();
    // BackOff is asked for the direction opposite to the current leg. The clock starts again so
    // that the new legs get their full patience.
    if (Time::Now() - lastProgressTime > patience) {
        plan = navigator->BackOff(!leg.IsReverse());
        lastProgressTime = Time::Now();
        return;
    }
    if (advice.remaining < 0.08f) {
        // A bay takes a moment to notice that the vehicle has come to rest.
        if (!leg.RollsOn()) nextPlanTime = Time::Now() + 1;
        return plan.pop_front();
    }

    Steer(car, advice.curvature);
    const float wanted = std::min({std::max(advice.speed, creepingSpeed), SpeedBehindGuide(car),
                                   SpeedInTraffic(car, traffic)});
    HoldSpeed(car, wanted, leg.IsReverse());
}

float TestDriver::SpeedBehindGuide(const Car& car) const {
    constexpr float closest = 12;
    const Ref<NPCCarGuider> guide = rule->NPCCar;
    if (guide && !IsHalted(guide) && guide->GetObject().IsActive()) {
        const Vec3 seen = car.GetTransform().PointToLocal(guide->GetTransform().Position());
        // With the guide at 5 m/s, a distance of 15 m allows 8 m/s and 9 m allows 2, while 5 m
        // gives -2, which is raised to the creeping speed.
        if (seen.z > 0) return std::max(guide->nowSpeed + Length(seen) - closest, creepingSpeed);
    }
    return std::numeric_limits<float>::max();
}

void TestDriver::Steer(const Car& car, float curvature) {
    // The tangent of the wheel angle is curvature times wheelbase: 0.1 with a wheelbase of 2.5 m
    // gives 14 degrees, which is 0.4 of a 35 degree limit.
    const float angle = Degrees(std::atan(curvature * car.Wheelbase()));
    steering.Set(Clamp(angle / car.SteerLimit(), -1, 1));
}

void TestDriver::HoldSpeed(const Car& car, float speed, bool reverse) {
    const float gear = reverse ? -1 : 1;
    // Measured along the leg's direction, so reversing at 2 m/s also reads 2, and a negative value
    // means rolling the wrong way.
    const float now = car.ForwardSpeed() * gear;
    const float lack = speed - now;
    // Near a standstill the opposite pedal would change gear rather than brake.
    const bool hold = now < -0.1f || (lack < 0 && now < 0.4f);
    brake.Set(hold ? 1 : 0);
    throttle.Set(hold ? 0 : gear * Clamp(lack * (lack > 0 ? 0.9f : 1.5f), -1, 1));
}

void TestDriver::Stop() {
    steering.Set(0);
    throttle.Set(0);
    brake.Set(1);
}

}  // namespace kerbside::playtest
