/*
 * Starts endless colour tweens; no per-frame code follows. Fade tweens one colour in place,
 * FadeThrough chains such fades into a sequence, and Pulse makes a single fade swing to and fro. A
 * component needs a material or a light to work on, and without one it does nothing.
 */
#include "world/props/Beacons.h"

#include "engine/render/Flare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

namespace {

/// The colour must live as long as its owner does.
Tween Fade(Ref<Object> owner, Colour& colour, Colour end, float seconds) {
    // The lambdas refer to the owner's colour itself, not to a copy, so they still reach it after
    // this returns.
    return tween::Tint(
        owner, [&colour] { return colour; }, [&colour](Colour now) { colour = now; }, end, seconds);
}

Tween FadeThrough(Ref<Object> owner, Colour& colour, std::initializer_list<Colour> stages,
                  float secondsEach) {
    Tween sequence = tween::Sequence();
    for (const Colour stage : stages) sequence.Append(Fade(owner, colour, stage, secondsEach));
    return sequence;
}

void Pulse(const Tween& fade) {
    fade.Eased(Ease::InOutSine).Loops(Tween::endless, LoopType::Yoyo);
}

Asset<Material> OwnMaterial(const Component& component) {
    const auto renderer = component.GetComponent<MeshRenderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace

void ColorDoor::OnStart() {
    mat = OwnMaterial(*this);
    if (!mat) return;
    FadeThrough(this, mat->colour,
                {{0.5f, 0, 0, 0.5f}, {0, 0.5f, 0, 0.5f}, {0.5f, 0.4607843f, 0.0078431f, 0.5f}},
                0.3f)
        .Loops(Tween::endless);
}

void Pai::OnStart() {
    mat = OwnMaterial(*this);
    if (mat) Pulse(Fade(this, mat->colour, {0.5f, 0.5f, 0.5f, 0.5f}, 0.8f));
}

void AlarmLamp::Describe(TypeInfo<AlarmLamp>& type) {
    type.Field("light", &AlarmLamp::light);
}

void AlarmLamp::OnStart() {
    // The flare owns the tween, not this component, because the colour belongs to the flare. Red
    // is reached after 0.3 s and the first colour again after 0.6 s.
    if (light) Pulse(Fade(light, light->colour, colours::red, 0.3f));
}

void LightChange::OnStart() {
    slight = GetComponent<Light>();
    if (!slight) return;
    // Three fades take 1.5 s, and Yoyo plays them backwards for another 1.5 s.
    FadeThrough(slight, slight->colour, {colours::red, colours::green, {0, 0, 1}}, 0.5f)
        .Loops(Tween::endless, LoopType::Yoyo);
}

}  // namespace kerbside
