#pragma once

#include <algorithm>
#include <cmath>

namespace kerbside {

inline constexpr float pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

/// Unlike std::clamp, tolerates bounds that are the wrong way round: the lower one wins.
constexpr float Clamp(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// The factor is clamped to 0..1, here and in every other interpolation.
constexpr float Lerp(float from, float to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

/// Where `value` lies between the ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}

/// Wraps into 0..length, also from below.
inline float Wrap(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// Wraps into 0..count-1, also from below; 0 when there is nothing to count.
constexpr int WrapIndex(int index, int count) {
    return count <= 0 ? 0 : (index % count + count) % count;
}

/// The shortest turn between two angles, in degrees from -180 to 180.
inline float DeltaAngle(float from, float to) {
    const float delta = Wrap(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

inline float LerpAngle(float from, float to, float factor) {
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

/// The interpolation factor that closes a gap at `rate` per second, whatever the frame rate.
inline float Damping(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// One step of a critically damped spring that arrives in about `smoothTime` seconds.
template <class T>
T SmoothDamp(T from, T to, T& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const T push = (velocity + (from - to) * omega) * seconds;
    velocity = (velocity - push * omega) * decay;
    return to + (from - to + push) * decay;
}

}  // namespace kerbside
