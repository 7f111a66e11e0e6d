#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Light;
class Texture;

/// Runs through a day, colouring sky, fog, ambient light and sun from ramps that are read from left
/// to right along their bottom rows.
class DayNightCycle : public Component {
public:
    Ref<Light> DirectionLight;
    Asset<Texture> SkyColors;
    Asset<Texture> LightColor;
    Asset<Texture> AmbientColor;
    float TimePerDay = 2;    ///< Seconds of game time.
    float Timer = 0;         ///< The time of day: 0 is sunrise, 0.5 sunset and 1 sunrise again.
    float MaxFade = 20;      ///< Steps in a day.
    bool FadeOnTime = true;  ///< The day passes in eased steps rather than smoothly.
    bool Freeze = false;
    bool LightRotation = false;  ///< The sun crosses the sky.

    static void Describe(TypeInfo<DayNightCycle>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    void AdvanceInSteps();
    void AdvanceSmoothly();
    void Apply() const;

    double timeTemp = 0;  ///< The game time of the last step.
    float fade = 0;       ///< What `Timer` eases towards.
};

}  // namespace kerbside
