#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class ParkInfo;
class ParkTriger;

/// A vehicle has parked in a bay once it has stood still for long enough on the centre and clear of
/// the sides. The bay then sends "ParkOK", with the vehicle's "ParkCube", to its own object.
class ParkingBay : public Component {
public:
    std::vector<Ref<ParkTriger>> Sides;
    Ref<ParkTriger> center;
    float completeTime = 2;  ///< Seconds to stand still.
    std::string ParkCompleteSendMessge = "ParkComplete";

    float time = 0;         ///< Seconds stood so far.
    float progress = 0;     ///< From 0 to 1.
    float angle = 0;        ///< Degrees between the bay and the vehicle.
    float targetSpeed = 0;  ///< The vehicle's, in metres a second.
    bool succeed = false;
    bool isready = false;
    Ref<ParkInfo> bar;

    static void Describe(TypeInfo<ParkingBay>& type);

protected:
    ParkingBay() = default;

    bool IsOccupied() const;
    bool IsStillAndClear();
    /// Counts this frame, and tells whether it completes the hold.
    bool Hold();
    void Succeed();
    void RemoveBar();
};

/// A bay that must be entered facing its way, and shows a progress bar.
class ParkArea : public ParkingBay {
public:
    void OnFrame() override;
    void OnDisable() override { RemoveBar(); }

private:
    void ShowBar();
};

/// A bay that may be entered either way, and posts `ParkCompleteSendMessge` on success.
class ParkArea2 : public ParkingBay {
public:
    void OnFrame() override;
};

}  // namespace kerbside
