/*
 * Follows a kerb by aiming, once per call of Drive, at a point further along it and set off to its
 * left. Drive looks for the kerb on the tile under the vehicle, then sets speed and steering
 * through virtual axes. The road tiles and the vehicle's half width are looked up on first need
 * and kept, so one object suits one level and one vehicle.
 */
#include "playtest/KerbRun.h"

#include "engine/input/Input.h"
#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "level/hud/Tip.h"
#include "level/rule/CarParkGameRule.h"
#include "world/roads/RoadGrid.h"

namespace kerbside::playtest {

namespace {

constexpr float lookAhead = 7;  ///< Metres along the kerb to the point that is steered for.

/// Of the body's collider, which has the vehicle's outline.
float HalfWidthOf(const Car& car) {
    const Ref<Collider> body = car.GetComponent<Collider>();
    return body ? body->size.x * car.GetTransform().Scale().x / 2 : 1;
}

}  // namespace

KerbRun::KerbRun(float speed, float gap) : speed(speed), gap(gap) {
    steering.Register(Registry::Driving, "Horizontal");
    throttle.Register(Registry::Driving, "Vertical");
    brake.RegisterButton(Registry::Driving, "Jump");
}

void KerbRun::Drive() {
    const Ref<Tip> tip = FindComponent<Tip>();
    if (tip && tip->readOver) {
        // Both phases are posted at once, which makes a complete tap in the middle of the screen.
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            Input::Post(PointerEvent{phase, Screen::Size() / 2.f});
        }
    }
    const Ref<CarParkGameRule> rule = CarParkGameRule::single;
    if (!rule || !rule->userCar || !rule->userCar->canControl) return;
    const Car& car = *rule->userCar;
    if (tiles.empty()) tiles = FindComponents<RoadLayout>();
    if (halfWidth == 0) halfWidth = HalfWidthOf(car);

    const Kerb kerb = KerbBeside(car);
    HoldSpeed(car);
    // Speed has been set by now, so without a kerb the vehicle rolls straight on.
    if (!kerb.line) return steering.Set(0);
    const Transform& tile = kerb.tile->GetTransform();
    const Vec3 here = tile.PointToLocal(car.GetTransform().Position());
    const float along = kerb.line->BearingOf(here).along + lookAhead;
    const float side = halfWidth + gap;
    // Kerb lines are in the tile's own space. With a half width of 0.9 and a gap of 0.5, the aim
    // lies 1.4 to the left of the kerb.
    const Vec3 aim = kerb.line->PointAt(along) - kerb.line->RightAt(along) * side;
    Steer(car, tile.PointToWorld(aim));
}

KerbRun::Kerb KerbRun::KerbBeside(const Car& car) const {
    const Vec3 position = car.GetTransform().Position();
    const Vec3 heading = car.GetTransform().Forward();
    Kerb nearest;
    float nearestSide = 0;
    for (const Ref<RoadLayout>& layout : tiles) {
        if (!layout || !layout->GetObject().IsActiveInHierarchy()) continue;
        const Transform& tile = layout->GetTransform();
        const Vec3 here = tile.PointToLocal(position);
        if (std::max(std::abs(here.x), std::abs(here.z)) > grid::tileSize / 2) continue;
        for (const Polyline& line : layout->Lines(RoadLayout::Guide::Kerbs)) {
            const Polyline::Bearing bearing = line.BearingOf(here);
            const Vec3 direction = tile.DirectionToWorld(line.DirectionAt(bearing.along));
            // The kerb on the right has the vehicle on its left, and runs its way.
            if (bearing.side > 0 || Dot(direction, heading) < 0.3f) continue;
            if (!nearest.line || -bearing.side < nearestSide) {
                nearest = {layout.Get(), &line};
                nearestSide = -bearing.side;
            }
        }
    }
    return nearest;
}

void KerbRun::Steer(const Car& car, Vec3 aim) {
    // The arc from the rear axle through the aim.
    const Vec3 seen =
        Flat(car.GetTransform().PointToLocal(aim)) - axis::forward * car.RearAxleOffset();
    // An aim 1 to the side and 7 ahead gives 2 / 50 = 0.04, a radius of 25. The floor of 1 avoids
    // a division by zero when the aim is at the axle.
    const float curvature = 2 * seen.x / std::max(Dot(seen, seen), 1.f);
    const float angle = Degrees(std::atan(curvature * car.Wheelbase()));
    steering.Set(Clamp(angle / car.SteerLimit(), -1, 1));
}

void KerbRun::HoldSpeed(const Car& car) {
    // At 0.5 too slow the throttle is 0.45. Up to 1 too fast the vehicle coasts, and beyond that
    // it brakes fully, so the two are never on together.
    const float lack = speed - car.ForwardSpeed();
    brake.Set(lack < -1 ? 1 : 0);
    throttle.Set(Clamp(lack * 0.9f, 0, 1));
}

}  // namespace kerbside::playtest
