/*
 * Fades a lamp sprite between its dark and lit alpha each frame, from the driving input and
 * whether the car can be controlled.
 */
#include "level/vehicle/BackLight.h"

#include "core/data/Main.h"
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Car.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void BackLight::Describe(TypeInfo<BackLight>& type) {
    type.Field("targetCar", &BackLight::targetCar)
        .Field("isRight", &BackLight::isRight)
        .Field("darkAlpha", &BackLight::darkAlpha);
}

void BackLight::OnStart() {
    if (!targetCar) targetCar = GetTransform().Root().GetComponent<Car>();
    sprender = GetComponent<SpriteRenderer>();
    sprender->colour.a = 0;
    const auto player = Main::Sington()->GetUserData();
    // At night the player record's value replaces the field, so the lamp glows even when unlit.
    if (!player->isDayTime) darkAlpha = player->nightTimeBrakeAlpha;
}

void BackLight::OnFrame() {
    constexpr float fadeRate = 5;
    Colour& currentColor = sprender->colour;
    // Closes part of the remaining gap each frame: a tenth of it at 0.02 s.
    currentColor.a = Lerp(currentColor.a, IsLit() ? 1 : darkAlpha, fadeRate * Time::Delta());
}

bool BackLight::IsLit() const {
    if (targetCar && !targetCar->canControl) return false;
    const VirtualInput& input = VirtualInput::Of(Registry::Driving);
    // Flips the axis for a left lamp, so steering -0.5 becomes 0.5 and counts as towards it. The
    // throttle must be in use too, forwards or backwards.
    const float towardsLamp = input.Axis("Horizontal") * (isRight ? 1 : -1);
    return input.Button("Jump") || (input.Axis("Vertical") != 0 && towardsLamp > 0);
}

}  // namespace kerbside
