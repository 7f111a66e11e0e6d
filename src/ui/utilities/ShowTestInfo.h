/*
 * Declares a component that counts frames over short periods and shows the result in an optional
 * text.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Text;

/// Shows the frame rate.
class ShowTestInfo : public Component {
public:
    static constexpr double fpsMeasurePeriod = 0.5;  ///< Seconds.
    static constexpr const char* display = "{0} FPS";

    Ref<Text> info;

    static void Describe(TypeInfo<ShowTestInfo>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    // Frames counted since the last update of the rate.
    int m_FpsAccumulator = 0;
    // The moment, on the clock of Time::Real, after which the next frame updates the rate.
    double m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
};

}  // namespace kerbside
