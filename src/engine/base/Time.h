#pragma once

#include <cstdint>

namespace kerbside {

/// The run's clocks, all in seconds.
class Time {
public:
    static constexpr float physicsStep = 0.02f;
    /// The most game time that one frame can take, however long it really was.
    static constexpr float longestFrame = 0.1f;

    /// This frame's length in game time; inside a physics step, the length of the step.
    static float Delta();
    static float UnscaledDelta();

    /// Game time since launch.
    static double Now();
    /// Real time from launch to the start of this frame. Under test it is virtual too.
    static double Real();
    static int64_t Frame();

    static float Scale();
    /// Takes effect with the next frame. Negative values count as 0.
    static void SetScale(float scale);

    /// How far game time has run past the last physics step, from 0 to 1 of a step.
    static float PhysicsBlend();

private:
    friend class Application;

    static void BeginFrame(double realSeconds);
    /// Lets real time pass while the game is held still.
    static void Skip(double realSeconds);
    /// Enters the next physics step that is due in this frame; leaves the last when none is.
    static bool NextPhysicsStep();
};

}  // namespace kerbside
