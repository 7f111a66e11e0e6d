/*
 * Gathers what the main camera shows into a Glance, starting with the time and the vehicle's pose,
 * which are filled in even when there is no camera. LookAlong then casts a grid of rays for the
 * ground and the obstacles, and IsInView decides for each bay and thief whether it is on the
 * screen and not behind a building. Nothing is remembered from one look to the next.
 */
#include "playtest/driver/Eyes.h"

#include "engine/base/Time.h"
#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "level/hud/InGameMission.h"
#include "level/hud/MissionArrow.h"
#include "level/parking/ParkArea.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/driver/Navigator.h"

namespace kerbside::playtest {

namespace {

// Lines of sight across and up the screen. Most of them fall on the road within 60 m.
constexpr int columns = 48;
// Together with the columns this makes 48 × 30 = 1440 ray casts a look.
constexpr int rows = 30;
constexpr float sightDistance = 90;

// Drops the height: a position of (3, 1, 8) becomes the ground point (3, 8), and the heading is
// turned into radians.
GroundPose PoseOf(const Transform& transform) {
    const Vec3 position = transform.Position();
    return {{position.x, position.z}, Radians(Yaw(transform.Forward()))};
}

}  // namespace

Glance Eyes::Look(const Car& car) const {
    Glance glance;
    glance.time = Time::Now();
    glance.vehicle = RearAxleOf(car);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return glance;
    glance.sights = LookAlong(*camera, car);

    for (const Ref<ParkingBay>& bay : FindComponents<ParkingBay>()) {
        const Transform& where = bay->GetTransform();
        if (bay->succeed || !bay->GetObject().IsActiveInHierarchy()) continue;
        if (!IsInView(*camera, where.Position())) continue;
        glance.bays.push_back({bay->GetTransform(), PoseOf(where)});
        // The furthest progress among the bays in view; a bay that is off the screen or hidden
        // adds nothing.
        glance.parking = std::max(glance.parking, bay->progress);
    }
    if (const Ref<CarParkGameRule> rule = CarParkGameRule::single) {
        for (const Ref<Transform>& target : rule->ingameMission->mainTarget) {
            if (!target || target->Tag() != "Thief" || !target->GetObject().IsActiveInHierarchy())
                continue;
            // The point tested is raised above the target's position, but the mark keeps the
            // position itself.
            if (IsInView(*camera, target->Position() + axis::up)) {
                glance.thieves.push_back({target, PoseOf(*target)});
            }
        }
    }
    if (const Ref<MissionArrow> arrow = FindComponent<MissionArrow>()) {
        const Transform& shown = arrow->GetTransform();
        // Its own lens shows it above the view whenever it is shown at all.
        if (shown.LocalScale().x > 0) {
            // Left unset while the arrow is scaled to nothing, which differs from a heading of 0.
            glance.arrow = Radians(Yaw(shown.Forward()));
        }
    }
    return glance;
}

std::vector<Sight> Eyes::LookAlong(const Camera& camera, const Car& car) const {
    const Vec2 size = Screen::Size();
    // Roots are compared further down, so that a hit on any part of the vehicle is recognised as
    // its own.
    const Transform& own = car.GetTransform().Root();
    std::vector<Sight> sights;
    sights.reserve(columns * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The half sends each ray through the middle of its cell: on a screen 960 wide, column
            // 0 looks through x = 10 and column 47 through x = 950.
            const Vec2 pixel{(column + 0.5f) * size.x / columns, (row + 0.5f) * size.y / rows};
            const Ray ray = camera.RayThrough(pixel);
            const auto hit =
                PerRun<Physics>().CastRay(ray.origin, ray.direction, sightDistance, drawn);
            // A crown hides what is below it, and is no more in the way than the sky.
            if (!hit || hit->collider->trigger || foliage.Contains(hit->collider->Layer()))
                continue;
            // The vehicle hides what lies behind it.
            if (&hit->collider->GetTransform().Root() == &own) continue;
            // Rays that were skipped leave no entry, so a sight's index does not tell its place on
            // the screen.
            sights.push_back({hit->point, hit->collider, !ground.Contains(hit->collider->Layer())});
        }
    }
    return sights;
}

bool Eyes::IsInView(const Camera& camera, Vec3 point) const {
    const Vec3 onScreen = camera.WorldToScreen(point);
    const Vec2 size = Screen::Size();
    // The depth has to be checked as well, since a point behind the camera can still project to a
    // place within the screen's width and height.
    if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.y < 0 || onScreen.x > size.x ||
        onScreen.y > size.y)
        return false;
    // A house in between hides it.
    const Vec3 eye = camera.GetTransform().Position();
    const auto wall = PerRun<Physics>().CastLine(eye, point, walls);
    // A wall met within 0.5 of the point does not hide it, so a mark right against a building
    // still counts as seen; one met 3 short of it does.
    return !wall || Distance(wall->point, point) < 0.5f;
}

}  // namespace kerbside::playtest
