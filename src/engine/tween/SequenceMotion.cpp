/*
 * Plays its parts by turning the sequence's eased factor into a time and seeking each part to it,
 * less the part's own start.
 */
#include "engine/tween/SequenceMotion.h"

#include <utility>

namespace kerbside::tween {

void SequenceMotion::Insert(double start, std::shared_ptr<Motion> part) {
    if (!part || part.get() == this) return;
    part->isPart = true;
    // An endless part would make the sequence infinitely long.
    if (part->loops == Tween::endless) part->loops = 1;
    duration = std::max(duration, static_cast<float>(start + part->Length()));
    parts.push_back({start, std::move(part)});
}

void SequenceMotion::Show(float factor, int loop) {
    if (loopType == LoopType::Incremental) factor -= static_cast<float>(loop);
    if (loop > currentLoop) {
        // A frame can step over the end of a loop, and the parts must still see it.
        const bool wasGoingBack = loopType == LoopType::Yoyo && currentLoop % 2 == 1;
        SeekParts(wasGoingBack ? 0 : duration);
        // Rewinds the parts to before their start, so that they can complete again in the next
        // loop.
        if (loopType != LoopType::Yoyo) SeekParts(-1);
    }
    currentLoop = loop;
    SeekParts(double{factor} * duration);
}

void SequenceMotion::SeekParts(double time) {
    const bool forwards = std::exchange(shownTime, time) <= time;
    for (size_t i = 0, count = parts.size(); i < count && IsAlive(); ++i) {
        // Going back visits the last part first, so the earliest has the final say over a shared
        // value. It is a copy, as a callback may append and move the vector.
        const Part part = parts[forwards ? i : count - 1 - i];
        part.motion->Seek(time - part.start);
    }
}

}  // namespace kerbside::tween
