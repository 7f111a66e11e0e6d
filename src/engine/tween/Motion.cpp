/*
 * Turns a time into an eased factor for one motion and runs its callbacks. Advance adds frame time
 * to the clock and hands it to Seek, which finds the loop and the progress within it; ShowAt then
 * bends the progress and passes it to the virtual Show. As onStart can end the motion, Seek tests
 * IsAlive again after it.
 */
#include "engine/tween/Motion.h"

#include <limits>
#include <utility>

namespace kerbside::tween {
namespace {

/// Sixty frames of a sixtieth of a second must count as a second.
constexpr double tolerance = 1e-5;

}  // namespace

double Motion::Length() const {
    if (loops == Tween::endless) return std::numeric_limits<double>::infinity();
    return delay + double{duration} * loops;
}

bool Motion::IsAlive() const {
    return !killed && std::ranges::all_of(owners, [](const Ref<Object>& owner) { return !!owner; });
}

void Motion::Advance(double seconds) {
    elapsed += seconds;
    Seek(elapsed);
}

void Motion::Seek(double time) {
    if (!IsAlive()) return;
    if (time < delay - tolerance) {
        if (position >= 0) ShowAt(0, 0);
        position = -1;
        return;
    }
    if (!std::exchange(begun, true)) {
        Notify(onStart);
        if (!IsAlive()) return;
        Begin();
    }

    const bool isAtEnd = time >= Length() - tolerance;
    const double wanted = isAtEnd ? Length() - delay : std::max(time - delay, 0.0);
    // Seeking again to the same place does nothing, so a part held at its end completes once.
    if (std::exchange(position, wanted) == wanted) return;

    int loop = std::max(loops - 1, 0);
    double progress = 1;
    if (!isAtEnd && duration > 0) {
        // The cap keeps the quotient within int; converting a larger one would be undefined.
        loop = static_cast<int>(std::min(position / duration, 1e9));
        progress = position / duration - loop;
    }
    ShowAt(loop, static_cast<float>(progress));

    if (isAtEnd && IsAlive()) {
        // A part outlives its end, so that a looping sequence can play it again.
        killed = !isPart;
        if (const auto callback = onComplete) callback();
    }
}

void Motion::ShowAt(int loop, float progress) {
    // With four yoyo loops the end is loop 3 at progress 1, shown as 0: back at the start.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    const float eased = curve.keys.empty() ? Evaluate(ease, progress) : curve.Evaluate(progress);
    Show(loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased, loop);
}

void Motion::Notify(const std::function<void()>& callback) const {
    // Through a copy, because a callback may replace itself.
    if (callback && IsAlive()) std::function<void()>{callback}();
}

}  // namespace kerbside::tween
