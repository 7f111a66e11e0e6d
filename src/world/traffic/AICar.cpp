/*
 * Steers a car towards its road point in each frame and drives it forward in each physics step.
 * The two meet in the transform's rotation, which OnFrame turns and OnPhysicsStep reads as the
 * direction of travel.
 */
#include "world/traffic/AICar.h"

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/scene/TypeInfo.h"
#include "world/roads/RoadPoint.h"

namespace kerbside {

namespace {

constexpr float speed = 10;
constexpr float degreesASecond = 100;
constexpr float closeEnough = 3;
constexpr float downforce = 10000;

}  // namespace

void AICar::Describe(TypeInfo<AICar>& type) {
    type.Field("point", &AICar::point);
}

void AICar::OnFrame() {
    if (!point) return;
    Transform& car = GetTransform();
    const Vec3 way = point->GetTransform().Position() - car.Position();
    // Only the yaw of the way counts, so a higher or lower point does not pitch the car. A frame
    // of 0.02 s turns it by 2 degrees at most.
    car.SetRotation(RotateTowards(car.Rotation(), AngleAxis(Yaw(way), axis::up),
                                  degreesASecond * Time::Delta()));
    if (Length(way) < closeEnough) point = point->next;
}

void AICar::OnPhysicsStep() {
    Body& body = *GetComponent<Body>();
    body.SetVelocity(GetTransform().Forward() * speed);
    body.AddForce(-GetTransform().Up() * downforce);
}

}  // namespace kerbside
