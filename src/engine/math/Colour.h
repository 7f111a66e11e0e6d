#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace kerbside {

/// As seen on the screen (sRGB), each channel from 0 to 1, with straight alpha.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [&](int shift) {
            return static_cast<float>(rgb >> shift & 255) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    static Colour FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Vec4 ToVector() const { return {r, g, b, a}; }

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Colour&) const = default;
};

/// A channel as one of 256 steps.
constexpr uint8_t ToByte(float channel) {
    // Never negative after the clamp, so adding a half rounds; std::lround is not constexpr.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

constexpr Colour Lerp(Colour from, Colour to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

namespace colours {
inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour black{0, 0, 0, 1};
inline constexpr Colour clear{0, 0, 0, 0};
inline constexpr Colour red{1, 0, 0, 1};
inline constexpr Colour green{0, 1, 0, 1};
}  // namespace colours

}  // namespace kerbside
