/*
 * Keeps a running sum of one pointer's steps that fades exponentially with time; Move feeds it
 * between Begin and End, and Velocity turns it into a speed.
 */
#include "engine/ui/DragTracker.h"

#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {
namespace {

constexpr float memory = 0.06f;  ///< Seconds in which a step's weight falls to a third.

float Weight(double then) {
    return std::exp(static_cast<float>(then - Time::Real()) / memory);
}

}  // namespace

bool DragTracker::Begin(const Pointer& pointer) {
    if (holder) return false;
    holder = pointer.id;
    recentTravel = {};
    return true;
}

Vec2 DragTracker::Move(const Pointer& pointer, const RectTransform& space) {
    if (holder != pointer.id) return {};
    const Vec2 step = space.ScreenToLocal(pointer.position) -
                      space.ScreenToLocal(pointer.position - pointer.delta);
    // The old sum is aged from the previous lastMove up to now, so this has to run before lastMove
    // is set.
    recentTravel = recentTravel * Weight(lastMove) + step;
    lastMove = Time::Real();
    return step;
}

bool DragTracker::End(const Pointer& pointer) {
    if (holder != pointer.id) return false;
    holder.reset();
    return true;
}

Vec2 DragTracker::Velocity() const {
    // At a steady speed v the fading sum settles near v times memory, so the division gives v
    // back.
    return recentTravel * Weight(lastMove) / memory;
}

}  // namespace kerbside
