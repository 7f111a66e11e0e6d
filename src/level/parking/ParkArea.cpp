/*
 * Decides when a vehicle counts as parked in a bay. Both kinds want it in the centre trigger,
 * nearly still and with no side trigger touched, for completeTime seconds; then Succeed sets the
 * flag and sends ParkOK to the bay's object. ParkArea also limits the angle and shows a progress
 * bar, while ParkArea2 does neither but posts a notification. Once succeed is set, the frame
 * updates do nothing more.
 */
#include "level/parking/ParkArea.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/physics/Body.h"
#include "engine/scene/TypeInfo.h"
#include "level/parking/ParkInfo.h"
#include "level/parking/ParkTriger.h"

namespace kerbside {

namespace {

constexpr float standstill = 0.1f;
constexpr float widestAngle = 45;

}  // namespace

void ParkingBay::Describe(TypeInfo<ParkingBay>& type) {
    type.Field("Sides", &ParkingBay::Sides)
        .Field("center", &ParkingBay::center)
        .Field("completeTime", &ParkingBay::completeTime)
        .Field("ParkCompleteSendMessge", &ParkingBay::ParkCompleteSendMessge)
        .Field("bar", &ParkingBay::bar)
        .Property("time", &ParkingBay::time)
        .Property("progress", &ParkingBay::progress)
        .Property("angle", &ParkingBay::angle)
        .Property("targetSpeed", &ParkingBay::targetSpeed)
        .Property("succeed", &ParkingBay::succeed);
}

bool ParkingBay::IsOccupied() const {
    return center->hitCount != 0 && center->target;
}

// Call it only when IsOccupied holds, as it reads the target unchecked. The target's parent must
// carry the Body.
bool ParkingBay::IsStillAndClear() {
    targetSpeed = Length(Flat(center->target->Parent()->GetComponent<Body>()->Velocity()));
    const auto isTouched = [](const Ref<ParkTriger>& side) { return side->hitCount > 0; };
    return targetSpeed < standstill && std::none_of(Sides.begin(), Sides.end(), isTouched);
}

bool ParkingBay::Hold() {
    // Capped so that time / completeTime never passes 1: at 1.99 of 2 seconds, a frame of 0.02
    // gives 2, not 2.01.
    time = std::min(time + Time::Delta(), completeTime);
    return time >= completeTime;
}

void ParkingBay::Succeed() {
    // Set before the message goes out, so that its receivers already see the bay as done.
    succeed = true;
    SendMessage("ParkOK", Ref<Object>(center->target->GetObject()));
}

void ParkingBay::RemoveBar() {
    // The exchange clears bar as the object goes, so a later call finds nothing to destroy.
    if (bar) Destroy(std::exchange(bar, nullptr)->GetObject());
}

void ParkArea::OnFrame() {
    isready = false;
    if (succeed) return;
    if (!IsOccupied()) return RemoveBar();
    if (!IsStillAndClear()) {
        time = progress = 0;
        return;
    }
    angle = Angle(GetTransform().Forward(), center->target->Forward());
    // Too wide an angle only pauses the count, whereas moving or touching a side sets it back to
    // 0.
    if (angle > widestAngle) return;

    if (!bar) ShowBar();
    if (Hold()) {
        Log::Info("停车成功");
        RemoveBar();
        Succeed();
    }
    // After half a second of 2 this is 0.25. On success it is set to 1 without dividing, which
    // also covers a completeTime of 0.
    progress = succeed ? 1 : time / completeTime;
    if (bar) bar->SetBar(progress);
}

void ParkArea::ShowBar() {
    const Ref<Transform> parent = GetTransform().Parent();
    // Under this parent no bar is made, so bar stays null and the count runs without one.
    if (parent && parent->Name() == "MissionPointLoad(Clone)") return;
    bar = Instantiate(Template("ParkInfo"))->GetComponent<ParkInfo>();
}

void ParkArea2::OnFrame() {
    isready = false;
    if (succeed || !IsOccupied()) return;
    if (!IsStillAndClear()) {
        time = 0;
        RemoveBar();
    } else if (Hold()) {
        Succeed();
        NotificationCenter::DefaultCenter()->PostNotification(this, ParkCompleteSendMessge);
    }
}

}  // namespace kerbside
