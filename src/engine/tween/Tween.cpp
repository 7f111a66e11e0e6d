/*
 * Implements the handle through which a motion is configured and controlled. Calls lock the weak
 * pointer and, if the motion still exists, change it in place; the handle returned points to the
 * same motion, so calls can be chained. A handle does not keep its motion alive: the list of
 * running motions or a sequence does that.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceMotion.h"

namespace kerbside {

using tween::Motion;
using tween::SequenceMotion;

namespace {

template <class T>
Tween Set(const std::weak_ptr<Motion>& motion, T Motion::*setting, T value) {
    if (const auto alive = motion.lock()) (*alive).*setting = std::move(value);
    return Tween(motion);
}

Tween SetCallback(const std::weak_ptr<Motion>& motion, std::function<void()> Motion::*slot,
                  Ref<Object> owner, std::function<void()> callback) {
    // Owners add up: the motion dies when one of them goes, whichever callback it came with.
    if (const auto alive = motion.lock()) alive->owners.push_back(owner);
    return Set(motion, slot, std::move(callback));
}

// Null for a motion that is gone and for one that is no sequence, so appending to either does
// nothing.
std::shared_ptr<SequenceMotion> AsSequence(const std::weak_ptr<Motion>& motion) {
    return std::dynamic_pointer_cast<SequenceMotion>(motion.lock());
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    return Set(motion, &Motion::ease, ease);
}
Tween Tween::Eased(Curve curve) const {
    return Set(motion, &Motion::curve, std::move(curve));
}
Tween Tween::Delay(float seconds) const {
    return Set(motion, &Motion::delay, std::max(seconds, 0.0f));
}
Tween Tween::Unscaled(bool unscaled) const {
    return Set(motion, &Motion::unscaled, unscaled);
}
Tween Tween::Relative(bool relative) const {
    return Set(motion, &Motion::relative, relative);
}
Tween Tween::Id(std::string id) const {
    return Set(motion, &Motion::id, std::move(id));
}

Tween Tween::Loops(int count, LoopType type) const {
    // Loops(0) plays once and Loops(-5) is endless.
    Set(motion, &Motion::loops, count < 0 ? endless : std::max(count, 1));
    return Set(motion, &Motion::loopType, type);
}

Tween Tween::OnStart(Ref<Object> owner, std::function<void()> callback) const {
    return SetCallback(motion, &Motion::onStart, owner, std::move(callback));
}

Tween Tween::OnComplete(Ref<Object> owner, std::function<void()> callback) const {
    return SetCallback(motion, &Motion::onComplete, owner, std::move(callback));
}

Tween Tween::Append(const Tween& part) const {
    if (const auto sequence = AsSequence(motion)) sequence->Append(part.motion.lock());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // This pointer is the sole owner until the sequence takes the part, so it must outlast the
    // Append call.
    const auto interval = std::make_shared<Motion>(seconds);
    return Append(Tween(interval));
}

Tween Tween::AppendCall(Ref<Object> owner, std::function<void()> callback) const {
    const auto call = std::make_shared<Motion>(0);
    return Append(Tween(call).OnComplete(owner, std::move(callback)));
}

bool Tween::IsActive() const {
    const auto alive = motion.lock();
    return alive && alive->IsAlive();
}

void Tween::Kill() const {
    Set(motion, &Motion::killed, true);
}

void Tween::Complete() const {
    const auto alive = motion.lock();
    // Seeking to the end takes the normal path, so onStart still runs first if the motion had not
    // begun.
    if (alive && alive->loops != endless) alive->Seek(alive->Length());
}

}  // namespace kerbside
