#pragma once

#include <optional>

#include "engine/input/VirtualInput.h"
#include "engine/scene/LayerMask.h"
#include "playtest/driver/Navigator.h"

namespace kerbside {
class FreeModeThief;
}

namespace kerbside::playtest {

/// Plays a level with nothing but a player's means: the steering, throttle and brake axes, and taps
/// on tips and advertisements. It lets go of the controls when it is destroyed.
class TestDriver {
public:
    TestDriver();

    /// Looks at the level and sets the controls for the coming frame.
    void Drive();

    /// Whether the running level has been won, lost or, in free mode, finished.
    static bool IsLevelOver();

    /// Returns whether there was one. A video is watched to its end instead.
    static bool TapAdvertisementAway();
    /// Once a tip has been shown for long enough.
    static void TapTipAway();

    /// Whether the vehicle answers the controls and the screen has faded in.
    static bool CanSeeAndDrive(const CarParkGameRule& rule);

private:
    bool IsParked() const;
    // These head straight for a thief who is close ahead, and return whether there is one.
    bool RunDownThief(const Car& car);
    bool Ram(const Car& car, const Transform& thief, float speed);
    void Replan();
    void FollowPlan(const Car& car);
    /// Metres a second that keep the vehicle off the guide car's bumper.
    float SpeedBehindGuide(const Car& car) const;
    void Steer(const Car& car, float curvature);
    void HoldSpeed(const Car& car, float speed, bool reverse);
    void Stop();

    VirtualAxis steering;
    VirtualAxis throttle;
    VirtualAxis brake;
    /// Looked up once, since the driver asks for it every frame.
    LayerMask traffic = LayerMask::Of({"Traffic"});

    Ref<CarParkGameRule> rule;
    std::optional<Navigator> navigator;
    std::vector<Ref<FreeModeThief>> loiterers;
    Goal goal;
    Plan plan;
    bool guideWasHalted = false;
    double nextPlanTime = 0;
    double lastProgressTime = 0;
};

}  // namespace kerbside::playtest
