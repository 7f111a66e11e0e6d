#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class DoorTrigger;
class MiniMapPoint;

/// A parking lot: its ground, its two doors, and their markers on the mini-map. A marker starts
/// switched off, and goes for good once its door has opened.
class ParkingLotControl : public Component {
public:
    std::vector<Ref<Transform>> rangeLimit;  ///< Each pair spans a rectangle of the lot's ground.
    Ref<Transform> entrance;
    Ref<DoorTrigger> entranceDoorTrigger;
    Ref<Transform> exit;
    Ref<DoorTrigger> exitDoorTrigger;
    Ref<SceneObject> testRange;

    Ref<MiniMapPoint> entranceMiniMapPoint;
    Ref<MiniMapPoint> exitMiniMapPoint;

    static void Describe(TypeInfo<ParkingLotControl>& type);

    void OnCreate() override;
    void OnFrame() override;

    // Both fail when the marker is gone.
    bool ToggleEntranceMiniMapPoint(bool flag);
    bool ToggleExitMiniMapPoint(bool flag);

    void DestroyEntranceMiniMap() { DestroyObjectMiniMapPoint(entranceMiniMapPoint); }
    void DestroyExitMiniMap() { DestroyObjectMiniMapPoint(exitMiniMapPoint); }
    void DestroyObjectMiniMapPoint(Ref<MiniMapPoint> point);

    /// Switches the doors and the lot itself. Switching them off also removes the markers.
    void ToggleDoorTrigger(bool flag);

    bool IsParkAreaInParkingLot(const Transform& t) const;
    /// Takes the corners in any order, includes the edges and ignores height.
    static bool IsInRangeWithCheck(Vec3 position, Vec3 downLeft, Vec3 upRight);
    /// For designers: logs whether `testRange` lies in the lot.
    void TestParkingAreaRange();
};

}  // namespace kerbside
