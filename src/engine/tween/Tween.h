#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Curve.h"
#include "engine/tween/Ease.h"

namespace kerbside {

namespace tween {
class Motion;
}

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running change of a value, or to a sequence of them; see Tweens.h for making one.
/// It plays from the next update, on game time and with Ease::OutQuad unless told otherwise, and is
/// dropped silently when its target or the owner of one of its callbacks is destroyed. On a handle
/// to nothing, every call does nothing.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<tween::Motion> motion) : motion(std::move(motion)) {}

    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    /// The start value is read when the delay ends.
    Tween Delay(float seconds) const;
    Tween Unscaled(bool unscaled = true) const;
    /// The end value is an offset from the start value.
    Tween Relative(bool relative = true) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Id(std::string id) const;

    // Each replaces the earlier callback of its kind.
    Tween OnStart(Ref<Object> owner, std::function<void()> callback) const;
    Tween OnComplete(Ref<Object> owner, std::function<void()> callback) const;

    // For a sequence, which then alone moves its parts, on its own clock.
    Tween Append(const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCall(Ref<Object> owner, std::function<void()> callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Jumps to the end and runs the completion callback. An endless tween has no end.
    void Complete() const;
    /// Stops where it is, without completing.
    void Kill() const;

private:
    std::weak_ptr<tween::Motion> motion;
};

}  // namespace kerbside
