#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Colour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace kerbside::tween {

/// Moves any value of up to four numbers that belongs to `target`.
Tween Vector(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
             float seconds);
Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set,
            float end, float seconds);
Tween Tint(Ref<Object> target, std::function<Colour()> get, std::function<void(Colour)> set,
           Colour end, float seconds);

Tween Position(Ref<Transform> target, Vec3 end, float seconds);
Tween LocalPosition(Ref<Transform> target, Vec3 end, float seconds);
/// Only one coordinate: 0 for X, 1 for Y, 2 for Z.
Tween PositionAxis(Ref<Transform> target, int axis, float end, float seconds);
Tween LocalPositionAxis(Ref<Transform> target, int axis, float end, float seconds);
Tween Scale(Ref<Transform> target, Vec3 end, float seconds);

enum class Turn {
    Shortest,
    Literal,  ///< From the angles as read back to those given, even beyond a full turn.
};

/// A relative turn is always literal.
Tween Angles(Ref<Transform> target, Vec3 end, float seconds, Turn turn = Turn::Shortest);
Tween LocalAngles(Ref<Transform> target, Vec3 end, float seconds, Turn turn = Turn::Shortest);

/// Empty and linear.
Tween Sequence();

/// On real time; add `.Unscaled(false)` for game time.
Tween DelayedCall(Ref<Object> owner, float seconds, std::function<void()> callback);

void KillById(std::string_view id);
void KillByTarget(Ref<Object> target);
void KillAll();
bool IsTweening(std::string_view id);
bool IsTweening(Ref<Object> target);

/// Makes room for that many running tweens; more are still accepted.
void Reserve(int count);

/// Moves all tweens on by this frame's time.
void Update();

}  // namespace kerbside::tween
