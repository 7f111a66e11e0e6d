#include "engine/physics/CarBodywork.h"

#include "engine/base/Time.h"
#include "engine/physics/Car.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

// A spring that overshoots once, so that a bus nods as it stops.
constexpr float stiffness = 55;
constexpr float damping = 7;

constexpr float hardestJolt = 10;  ///< m/s²; a crash sways the shell no further than this does.

}  // namespace

void CarBodywork::Describe(TypeInfo<CarBodywork>& type) {
    type.Field("shell", &CarBodywork::shell)
        .Field("seat", &CarBodywork::seat)
        .Field("eye", &CarBodywork::eye)
        .Field("lean", &CarBodywork::lean)
        .Field("dip", &CarBodywork::dip);
}

void CarBodywork::OnCreate() {
    car = GetComponent<Car>();
}

void CarBodywork::OnFrame() {
    for (WheelCollider* wheel : car->Wheels()) {
        wheel->GetTransform().SetPose(wheel->HubPosition(), wheel->HubRotation());
    }
    if (shell) Sway();
    if (seat) seat->SetPosition(eye->Position());
}

void CarBodywork::Sway() {
    const Vec3 felt = glm::clamp(car->Acceleration(), -hardestJolt, hardestJolt);
    const Vec3 wanted(Degrees(-felt.z * dip * 2 / car->Wheelbase()), 0, felt.x * lean);
    angleRates += ((wanted - angles) * stiffness - angleRates * damping) * Time::Delta();
    angles += angleRates * Time::Delta();
    shell->SetLocalAngles(angles);
}

}  // namespace kerbside
