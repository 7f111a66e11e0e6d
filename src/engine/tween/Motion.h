#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace kerbside::tween {

/// What a Tween is a handle to: a span of time with loops, an ease and callbacks. By itself it
/// moves nothing, which makes it an interval or a delayed call.
class Motion {
public:
    explicit Motion(float duration) : duration(std::max(duration, 0.0f)) {}
    virtual ~Motion() = default;

    /// From the start of the delay to the end of the last loop.
    double Length() const;
    bool IsAlive() const;

    /// Goes to a time since the start of the delay, forwards or back.
    void Seek(double time);
    /// Moves a motion that is no part of a sequence on by its own clock.
    void Advance(double seconds);

    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;  ///< Takes the place of the ease when it has keys.
    std::string id;
    Ref<Object> target;
    std::vector<Ref<Object>> owners;  ///< The target is one of them.
    std::function<void()> onStart, onComplete;
    bool unscaled = false;
    bool relative = false;
    bool isPart = false;
    bool killed = false;

protected:
    /// Once, when the delay has ended.
    virtual void Begin() {}
    /// `factor` is eased: 0 at the start value and 1 at the end value.
    virtual void Show(float /*factor*/, int /*loop*/) {}

private:
    void ShowAt(int loop, float progress);
    void Notify(const std::function<void()>& callback) const;

    double elapsed = 0;
    double position = -1;  ///< Since the end of the delay; negative before that.
    bool begun = false;
};

/// Adds a motion to those that the run plays.
Tween Play(std::shared_ptr<Motion> motion, Ref<Object> target);

}  // namespace kerbside::tween
