#pragma once

#include <array>
#include <functional>

#include "engine/tween/Tweens.h"

namespace kerbside {

/// A show runs from ShowStart to ShowTarget, and a hide from there to Hidden.
enum class TweenPose { ShowStart, ShowTarget, Hidden };

/// One value of an object, such as its scale, and what that value is in each pose.
struct TweenTrack {
    Ref<Object> owner;  ///< The component that has the value; none when the object lacks it.
    std::function<void(TweenPose)> apply;
    std::function<void(TweenPose)> record;  ///< Makes the present value the pose's.
    std::function<Tween(TweenPose, float seconds)> animate;
};

namespace detail {

inline Vec4 Widen(float value) {
    return {value, 0, 0, 0};
}
inline Vec4 Widen(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 Widen(Vec3 value) {
    return {value, 0};
}
inline Vec4 Widen(Colour value) {
    return value.ToVector();
}

template <class V>
V Narrow(Vec4 value) {
    if constexpr (std::is_same_v<V, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<V, Colour>) {
        return Colour::FromVector(value);
    } else {
        return V(value);
    }
}

}  // namespace detail

/// A track over two accessors of `self`, which also holds the poses. Whoever animates it must tie
/// the tween's life to `self`.
template <class C, class V>
TweenTrack MakeTrack(Ref<Object> owner, C* self, V (C::*get)() const, void (C::*set)(V),
                     std::array<V*, 3> poses) {
    const auto at = [poses](TweenPose pose) -> V& { return *poses[static_cast<size_t>(pose)]; };
    return {owner, [=](TweenPose pose) { (self->*set)(at(pose)); },
            [=](TweenPose pose) { at(pose) = (self->*get)(); },
            [=](TweenPose pose, float seconds) {
                return tween::Vector(
                    owner, [=] { return detail::Widen((self->*get)()); },
                    [=](Vec4 value) { (self->*set)(detail::Narrow<V>(value)); },
                    detail::Widen(at(pose)), seconds);
            }};
}

}  // namespace kerbside
