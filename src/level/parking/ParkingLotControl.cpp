/*
 * Looks after a parking lot's two mini-map markers and tests whether a place lies on its ground.
 * OnCreate finds the markers on the entrance and exit objects and switches them off; the toggles
 * can then show them until OnFrame or ToggleDoorTrigger destroys them. The ground test is separate
 * from all this and reads only the corner list.
 */
#include "level/parking/ParkingLotControl.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Bounds.h"
#include "engine/scene/TypeInfo.h"
#include "level/hud/MiniMapPoint.h"
#include "world/props/DoorTrigger.h"

namespace kerbside {

namespace {

// The result tells whether there was a component to switch, not whether its state changed.
bool Switch(Ref<Component> component, bool on) {
    if (component) component->SetEnabled(on);
    return static_cast<bool>(component);
}

}  // namespace

void ParkingLotControl::Describe(TypeInfo<ParkingLotControl>& type) {
    type.Field("rangeLimit", &ParkingLotControl::rangeLimit)
        .Field("entrance", &ParkingLotControl::entrance)
        .Field("entranceDoorTrigger", &ParkingLotControl::entranceDoorTrigger)
        .Field("exit", &ParkingLotControl::exit)
        .Field("exitDoorTrigger", &ParkingLotControl::exitDoorTrigger)
        .Field("testRange", &ParkingLotControl::testRange)
        .Method("ToggleEntranceMiniMapPoint", &ParkingLotControl::ToggleEntranceMiniMapPoint)
        .Method("ToggleExitMiniMapPoint", &ParkingLotControl::ToggleExitMiniMapPoint)
        .Method("DestroyEntranceMiniMap", &ParkingLotControl::DestroyEntranceMiniMap)
        .Method("DestroyExitMiniMap", &ParkingLotControl::DestroyExitMiniMap)
        .Method("DestroyObjectMiniMapPoint", &ParkingLotControl::DestroyObjectMiniMapPoint)
        .Method("ToggleDoorTrigger", &ParkingLotControl::ToggleDoorTrigger)
        .Method("TestParkingAreaRange", &ParkingLotControl::TestParkingAreaRange);
}

void ParkingLotControl::OnCreate() {
    if (entrance) entranceMiniMapPoint = entrance->GetComponent<MiniMapPoint>();
    if (exit) exitMiniMapPoint = exit->GetComponent<MiniMapPoint>();
    ToggleEntranceMiniMapPoint(false);
    ToggleExitMiniMapPoint(false);
}

void ParkingLotControl::OnFrame() {
    // A lot without this door trigger loses the marker on its first frame. While the door stays
    // open the call repeats every frame, with a marker that may already be gone.
    if (!entranceDoorTrigger || entranceDoorTrigger->inOpenFlag) DestroyEntranceMiniMap();
    if (!exitDoorTrigger || exitDoorTrigger->inOpenFlag) DestroyExitMiniMap();
}

bool ParkingLotControl::ToggleEntranceMiniMapPoint(bool flag) {
    return Switch(entranceMiniMapPoint, flag);
}

bool ParkingLotControl::ToggleExitMiniMapPoint(bool flag) {
    return Switch(exitMiniMapPoint, flag);
}

void ParkingLotControl::DestroyObjectMiniMapPoint(Ref<MiniMapPoint> point) {
    Destroy(point);
}

void ParkingLotControl::ToggleDoorTrigger(bool flag) {
    Switch(entranceDoorTrigger, flag);
    Switch(exitDoorTrigger, flag);
    SetEnabled(flag);
    // Switching on stops here and brings no marker back, since the markers are looked up only in
    // OnCreate.
    if (flag) return;
    DestroyEntranceMiniMap();
    DestroyExitMiniMap();
}

bool ParkingLotControl::IsParkAreaInParkingLot(const Transform& t) const {
    // Corners are read in pairs, and a last one without a partner is skipped: of five entries, 0-1
    // and 2-3 are tested and 4 is not. Adding to `i` instead of subtracting from the unsigned size
    // keeps an empty list from wrapping round; it gives false.
    for (size_t i = 0; i + 1 < rangeLimit.size(); i += 2) {
        if (IsInRangeWithCheck(t.Position(), rangeLimit[i]->Position(),
                               rangeLimit[i + 1]->Position())) {
            return true;
        }
    }
    return false;
}

bool ParkingLotControl::IsInRangeWithCheck(Vec3 position, Vec3 downLeft, Vec3 upRight) {
    // The box grows to take in both points, which is why their order does not matter: x 10 and x 4
    // span 4 to 10 either way.
    Bounds ground;
    ground.Add(Flat(downLeft));
    ground.Add(Flat(upRight));
    return ground.Contains(Flat(position));
}

void ParkingLotControl::TestParkingAreaRange() {
    Log::Info("TestParkingAreaRange {}", ToText(IsParkAreaInParkingLot(testRange->GetTransform())));
}

}  // namespace kerbside
