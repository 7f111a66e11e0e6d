/*
 * Shapes progress between 0 and 1 by an ease. Evaluate finds the family's In form from the order
 * of the enum, which must stay In, Out, InOut after Linear, and mirrors EaseIn for the other two.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"

namespace kerbside {
namespace {

float BounceOut(float t) {
    // Neighbouring arcs meet at 1: the second ends at 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1.
    const auto arc = [&](float centre, float floor) {
        const float offset = t - centre / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The other two forms of each family are made by mirroring this one.
float EaseIn(Ease ease, float t) {
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * pi / 0.3f);
        case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
        // Only InBounce gets here, as Evaluate passes In forms alone.
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    // Keeps the ends exact: InExpo would give 2^-10 at 0.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
    // OutQuad is 5, so its form is 1 and its In form 4, InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(in, progress);
    if (form == 1) return 1 - EaseIn(in, 1 - progress);
    return progress < 0.5f ? EaseIn(in, 2 * progress) / 2 : 1 - EaseIn(in, 2 - 2 * progress) / 2;
}

}  // namespace kerbside
