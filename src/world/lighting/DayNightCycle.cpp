/*
 * Moves `Timer` on once a frame, in eased steps or smoothly, then samples the ramps there and
 * writes the colours to the light and the current atmosphere. `Apply` runs even when frozen, so a
 * `Timer` set from outside still shows.
 */
#include "world/lighting/DayNightCycle.h"

#include "engine/base/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void DayNightCycle::Describe(TypeInfo<DayNightCycle>& type) {
    type.Field("DirectionLight", &DayNightCycle::DirectionLight)
        .Field("SkyColors", &DayNightCycle::SkyColors)
        .Field("LightColor", &DayNightCycle::LightColor)
        .Field("AmbientColor", &DayNightCycle::AmbientColor)
        .Field("TimePerDay", &DayNightCycle::TimePerDay)
        .Field("Timer", &DayNightCycle::Timer)
        .Field("MaxFade", &DayNightCycle::MaxFade)
        .Field("FadeOnTime", &DayNightCycle::FadeOnTime)
        .Field("Freeze", &DayNightCycle::Freeze)
        .Field("LightRotation", &DayNightCycle::LightRotation)
        .Property("fade", &DayNightCycle::fade);
}

void DayNightCycle::OnStart() {
    timeTemp = Time::Now();
    // Without this the eased mode would drift from the chosen hour back towards 0.
    fade = Timer;
}

void DayNightCycle::OnFrame() {
    if (!Freeze && TimePerDay > 0) FadeOnTime ? AdvanceInSteps() : AdvanceSmoothly();
    Apply();
}

void DayNightCycle::AdvanceInSteps() {
    if (MaxFade <= 0) return;
    // With the defaults a step is due every 2 / 20 = 0.1 seconds and adds 1 / 20 = 0.05.
    if (Time::Now() >= timeTemp + TimePerDay / MaxFade) {
        timeTemp = Time::Now();
        fade += 1 / MaxFade;
    }
    // Both restart together; were only `fade` reset, `Timer` would ease backwards through the
    // whole day.
    if (fade > 1) Timer = fade = 0;
    // Each call closes a tenth of the gap: from 0 towards 0.05 it goes to 0.005, then 0.0095.
    Timer += (fade - Timer) / 10;
}

void DayNightCycle::AdvanceSmoothly() {
    Timer = Timer > 1 ? 0 : Timer + Time::Delta() / TimePerDay;
}

void DayNightCycle::Apply() const {
    const auto read = [&](const Asset<Texture>& ramp, Colour& into) {
        // A ramp that is not set leaves its colour untouched.
        if (ramp) into = ramp->Pixels().Sample(Timer, 0);
    };

    if (DirectionLight) {
        if (LightRotation) DirectionLight->GetTransform().SetAngles({360 * Timer, 0, 0});
        read(LightColor, DirectionLight->colour);
    }
    if (Atmosphere* atmosphere = Atmosphere::Current()) {
        if (atmosphere->sky) read(SkyColors, atmosphere->sky->tint);
        read(SkyColors, atmosphere->fogColour);
        read(AmbientColor, atmosphere->ambient);
    }
}

}  // namespace kerbside
