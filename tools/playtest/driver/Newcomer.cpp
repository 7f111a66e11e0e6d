#include "playtest/driver/Newcomer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/physics/Car.h"
#include "engine/scene/TypeRegistry.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/driver/ManoeuvrePlanner.h"
#include "playtest/driver/TestDriver.h"

namespace kerbside::playtest {

namespace {

constexpr double lookEvery = 0.1;
constexpr double reaction = 0.25;

// A newcomer's pace, in metres a second and metres a second squared.
constexpr float cruising = 8.5f;
constexpr float cornering = 1.6f;
constexpr float braking = 2.2f;
/// Metres kept clear ahead, on top of a second's travel.
constexpr float gap = 3.5f;

constexpr LegFollower::Pace manoeuvring{.topSpeed = 3, .cornering = 0.8f, .braking = 1.2f};
constexpr LegFollower::Pace backing{.topSpeed = 1.6f, .cornering = 0.5f, .braking = 1.2f};

/// Metres from a bay at which it starts to plan its way in.
constexpr float bayReach = 32;
/// Metres within which it would rather back up than drive on when it sees no way into a bay.
constexpr float closeToBay = 10;
/// Metres in from the right-hand kerb where it likes to drive.
constexpr float laneDepth = 3;

constexpr int arcsEachWay = 14;

float Ahead(const GroundPose& from, Vec2 point) {
    return glm::dot(point - from.position, from.Forward());
}

}  // namespace

Newcomer::Newcomer() {
    if (!TypeRegistry::Global().Find(typeid(Bumps))) TypeRegistry::Global().Add<Bumps>();
}

Newcomer::~Newcomer() {
    hands.LetGo();
}

double Newcomer::SecondsAtTheWheel() const {
    return firstControl < 0 ? 0 : Time::Now() - firstControl;
}

void Newcomer::Drive() {
    if (TestDriver::TapAdvertisementAway()) return;
    TestDriver::TapTipAway();
    if (rule != CarParkGameRule::single) {
        // Another level, or the same one again: nothing seen before holds.
        memory = std::make_unique<Memory>();
        bumps = nullptr;
        glances.clear();
        last.reset();
        plan.clear();
        bay = nullptr;
    }
    rule = CarParkGameRule::single;
    if (!rule || !rule->userCar) return;
    const Car& car = *rule->userCar;
    if (!bumps) {
        bumps = car.GetComponent<Bumps>();
        if (!bumps) bumps = car.GetObject().AddComponent<Bumps>();
        vehicle = FootprintOf(car);
    }

    const double now = Time::Now();
    if (!TestDriver::CanSeeAndDrive(*rule)) {
        hands.LetGo();
        glances.clear();
        last.reset();
        nextLook = now;
        nextDecision = now + reaction;
        return;
    }
    if (firstControl < 0) firstControl = now;

    constexpr double rounding = 1e-6;
    if (now + rounding >= nextLook) {
        glances.push_back(eyes.Look(car));
        nextLook += lookEvery;
    }
    if (now + rounding < nextDecision) return;
    nextDecision += lookEvery;
    while (!glances.empty() && glances.front().time <= now - reaction + rounding) {
        Perceive(glances.front());
        glances.pop_front();
    }
    if (last) Decide(car);
}

void Newcomer::Perceive(const Glance& glance) {
    memory->seen.Take(glance);
    if (last) {
        const auto seconds = static_cast<float>(glance.time - last->time);
        const Vec2 moved = glance.vehicle.position - last->vehicle.position;
        speed = glm::dot(moved, glance.vehicle.Forward()) / seconds;
        turning = WrapRadians(glance.vehicle.heading - last->vehicle.heading) / seconds;
    }
    last = glance;
}

void Newcomer::Decide(const Car& car) {
    // It reckons where the vehicle has got to since it was seen.
    const float lag = static_cast<float>(Time::Now() - last->time);
    const float curvature = std::abs(speed) > 0.3f ? turning / speed : 0;
    pose = last->vehicle.Advanced(speed * lag, curvature);

    if (Park(car) || Chase(car)) return;
    Cruise(car, last->arrow, cruising, 8);
}

Newcomer::Arc Newcomer::Look(float curvature, float reach, float enough) const {
    const Footprint& body = *vehicle;
    const float wide = body.halfWidth + 0.4f;
    // Where the body could touch something: the nose leads, the sides sweep inside a turn.
    const std::array<Vec2, 7> corners{Vec2(-wide, body.front),    Vec2(0, body.front),
                                      Vec2(wide, body.front),     Vec2(-wide, body.front / 2),
                                      Vec2(wide, body.front / 2), Vec2(-wide, -body.back),
                                      Vec2(wide, -body.back)};
    Arc arc{curvature, reach, reach, reach, 0};
    for (float along = 0.5f; along <= reach; along += 0.75f) {
        const GroundPose at = pose.Advanced(along, curvature);
        const auto place = [&](Vec2 corner) {
            return at.position + at.Right() * corner.x + at.Forward() * corner.y;
        };
        for (std::size_t i = 0; i < corners.size() && arc.solidClear == reach; ++i) {
            if (memory->seen.At(place(corners[i])).surface == Surface::Solid)
                arc.solidClear = along;
        }
        if (arc.roadClear < reach) continue;
        for (std::size_t i = 0; i < 3; ++i) {
            const SightMap::Cell cell = memory->seen.At(place(corners[i]));
            if (cell.surface == Surface::Verge ||
                (cell.surface == Surface::Unseen && along > body.front + 4)) {
                arc.roadClear = along;
            }
            if (along > enough) continue;
            if (cell.surface == Surface::Pavement) arc.penalty += 2;
            // In a yard, far from any kerb, there is no lane to keep to.
            if (i == 1 && cell.surface == Surface::Road && along > 3 && cell.depth < 7) {
                // On the right of the road, the kerb nearest runs the same way as the vehicle.
                const bool rightKerb =
                    std::abs(WrapRadians(cell.kerbHeading - at.heading)) < pi / 2;
                arc.penalty += rightKerb ? std::abs(cell.depth - laneDepth) * 0.3f : 2.f;
            }
        }
        if (std::max({arc.roadClear, arc.solidClear, arc.trafficClear}) < reach) break;
    }
    return arc;
}

void Newcomer::Cruise(const Car& car, std::optional<float> aim, float pace, float pull) {
    const double now = Time::Now();
    if (now < backingUntil) return Steer(car, 0, 1, true);

    const float limit = std::tan(Radians(car.SteerLimit())) / car.Wheelbase() * 0.9f;
    // In a hurry, it looks further ahead and trusts the brakes more.
    const bool hurry = pace > cruising;
    const float reach = hurry ? 45 : 30;
    const float brakes = hurry ? 2 * braking : braking;
    // The road it needs clear ahead to stop in, with a little to spare; more counts for nothing.
    const float enough = Clamp(speed * speed / (2 * brakes) + gap + 2 * std::abs(speed), 12, reach);
    // It waits behind a vehicle on the road; only once that has stood for a while does it look
    // for a way round.
    const bool goRound = now < goingRoundUntil;

    Arc best;
    float bestScore = -1e9f;
    for (int i = -arcsEachWay; i <= arcsEachWay; ++i) {
        const Arc arc = Look(limit * static_cast<float>(i) / arcsEachWay, reach, enough);
        const float clear =
            std::min({arc.roadClear, arc.solidClear, goRound ? arc.trafficClear : reach});
        float score = std::floor(std::min(clear, enough)) * 4 - arc.penalty -
                      std::abs(arc.curvature - lastCurvature) * 20;
        if (aim) {
            const float end = pose.heading + arc.curvature * 10;
            score -= std::abs(WrapRadians(end - *aim)) * pull;
        }
        if (score > bestScore) {
            best = arc;
            bestScore = score;
        }
    }

    // Slow enough to stop short of what it cannot see past, and to take the bend gently.
    const float clear = std::min({best.roadClear, best.solidClear, best.trafficClear});
    const float room = std::max(clear - gap - std::abs(speed), 0.f);
    float wanted = std::min({pace, std::sqrt(2 * brakes * room),
                             std::sqrt(cornering / std::max(std::abs(best.curvature), 1e-3f))});
    if (wanted < 0.6f) wanted = 0;
    lastCurvature = best.curvature;

    if (wanted == 0 && std::abs(speed) < 0.2f) {
        if (stuckSince < 0) stuckSince = now;
        const bool behindSomething = best.trafficClear < std::min(best.roadClear, best.solidClear);
        if (behindSomething && now - stuckSince > 4) {
            goingRoundUntil = now + 6;
            stuckSince = -1;
        } else if (!behindSomething && now - stuckSince > 2) {
            // Nose against the kerb or unsure of the way: back up a little and look again.
            backingUntil = now + 1.5;
            stuckSince = -1;
        }
    } else {
        stuckSince = -1;
    }
    Steer(car, best.curvature, wanted, false);
}

bool Newcomer::Park(const Car& car) {
    const double now = Time::Now();
    const Mark* nearest = nullptr;
    for (const Mark& mark : last->bays) {
        if (!nearest || Distance(mark.pose.position, pose.position) <
                            Distance(nearest->pose.position, pose.position)) {
            nearest = &mark;
        }
    }
    if (!nearest || Distance(nearest->pose.position, pose.position) > bayReach) {
        bay = nullptr;
        plan.clear();
        return false;
    }
    if (nearest->object != bay) {
        bay = nearest->object;
        plan.clear();
        nextPlan = 0;
        bestParking = 0;
        stillSince = -1;
    }

    const Footprint& body = *vehicle;
    const GroundPose target = nearest->pose.Advanced((body.back - body.front) / 2);
    if (plan.empty()) {
        const float away = Distance(target.position, pose.position);
        const bool there =
            away < 1.2f && std::abs(WrapRadians(target.heading - pose.heading)) < 0.2f;
        if (!there && now < nextPlan) {
            // No way in seen from here yet: on along the road for a better look.
            if (away > closeToBay) return false;
            Halt(car);
            return true;
        }
        if (there) {
            // Waits for the bay to take it; when the bar stops filling, it tries again.
            Halt(car);
            if (stillSince < 0) stillSince = now;
            if (last->parking > bestParking + 0.01f) {
                bestParking = last->parking;
                stillSince = now;
            }
            if (now - stillSince > 3) {
                nextPlan = 0;
                stillSince = -1;
                bestParking = 0;
                // Off by too little to see: out a few metres, and in again.
                BackOut(4);
            }
            return true;
        }
        memory->obstacles.BeginPlan();
        const std::optional<Manoeuvre> legs = PlanManoeuvre(body, memory->obstacles, pose, target);
        if (!legs) {
            nextPlan = now + 0.5;
            if (away > closeToBay) return false;
            BackOut(3);
        } else {
            for (const Leg& leg : *legs)
                plan.emplace_back(leg, leg.reverse ? backing : manoeuvring, 0);
        }
        stillSince = -1;
    }

    LegFollower& leg = plan.front();
    const LegFollower::Advice advice = leg.Follow(pose, std::abs(speed));
    if (advice.remaining < 0.1f) {
        plan.pop_front();
        Halt(car);
        return true;
    }
    if (std::abs(advice.offset) > 1.2f) {
        plan.clear();
        nextPlan = 0;
        Halt(car);
        return true;
    }
    Steer(car, advice.curvature, std::max(advice.speed, 0.45f), leg.IsReverse());
    return true;
}

void Newcomer::BackOut(float metres) {
    Leg out{.points = {}, .reverse = true};
    for (float back = 0; back <= metres; back += 0.5f) out.points.push_back({pose.Advanced(-back)});
    plan.emplace_back(std::move(out), backing, 0);
}

bool Newcomer::Chase(const Car& car) {
    // The nearest thief seen ahead is run down along the road, as fast as the vehicle goes.
    const Mark* nearest = nullptr;
    float nearestDistance = 80;
    for (const Mark& thief : last->thieves) {
        const float distance = Distance(thief.pose.position, pose.position);
        if (Ahead(pose, thief.pose.position) > 0 && distance < nearestDistance) {
            nearest = &thief;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    const Vec2 way = nearest->pose.position - pose.position;
    Cruise(car, std::atan2(way.x, way.y), car.topSpeed / 3.6f * 0.95f, 25);
    return true;
}

void Newcomer::Steer(const Car& car, float curvature, float wanted, bool reverse) {
    const float angle = Degrees(std::atan(curvature * car.Wheelbase()));
    const float steering = Clamp(angle / std::max(car.SteerLimit(), 1.f), -1, 1);

    const float gear = reverse ? -1 : 1;
    const float now = speed * gear;
    Pedal pedal = Pedal::None;
    if (wanted == 0) {
        pedal =
            std::abs(speed) < 1.5f ? Pedal::Handbrake : (speed > 0 ? Pedal::Back : Pedal::Forward);
    } else if (now < -0.1f) {
        // Rolling the wrong way: the brake first.
        pedal = Pedal::Handbrake;
    } else if (now < wanted - 0.3f) {
        pedal = reverse ? Pedal::Back : Pedal::Forward;
    } else if (now > wanted + 1) {
        pedal = now < 1.5f ? Pedal::Handbrake : (reverse ? Pedal::Forward : Pedal::Back);
    }
    hands.Press(car, steering, pedal, static_cast<float>(lookEvery));
}

void Newcomer::Halt(const Car& car) {
    Steer(car, 0, 0, false);
}

}  // namespace kerbside::playtest
