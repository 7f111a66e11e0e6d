/*
 * Owns the motions of a run and moves them on at each update. The list holds shared pointers while
 * the handles given out are weak, so a motion dropped from it is gone unless a sequence has taken
 * it in. Killing just sets a flag; Update removes the dead after its loop, which keeps the indices
 * valid while callbacks run.
 */
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/SequenceMotion.h"
#include "engine/tween/Tweens.h"

namespace kerbside::tween {
namespace {

RunLocal<std::vector<std::shared_ptr<Motion>>> playing;

template <class Predicate>
void KillIf(Predicate matches) {
    for (const auto& motion : *playing) motion->killed |= !motion->isPart && matches(*motion);
}

template <class Predicate>
bool AnyAlive(Predicate matches) {
    return std::ranges::any_of(*playing, [&](const auto& motion) {
        return !motion->isPart && motion->IsAlive() && matches(*motion);
    });
}

auto HasId(std::string_view id) {
    return [=](const Motion& motion) { return !id.empty() && motion.id == id; };
}

auto HasTarget(Ref<Object> target) {
    // A null target must not match sequences and delayed calls, which have none.
    return [=](const Motion& motion) { return target && motion.target == target; };
}

}  // namespace

Tween Play(std::shared_ptr<Motion> motion, Ref<Object> target) {
    motion->target = target;
    motion->owners.push_back(target);
    return Tween(playing->emplace_back(std::move(motion)));
}

Tween Sequence() {
    return Tween(playing->emplace_back(std::make_shared<SequenceMotion>()));
}

Tween DelayedCall(Ref<Object> owner, float seconds, std::function<void()> callback) {
    // The owner is kept by OnComplete and not as the target, so KillByTarget does not find this
    // motion.
    return Tween(playing->emplace_back(std::make_shared<Motion>(seconds)))
        .Unscaled()
        .OnComplete(owner, std::move(callback));
}

void KillById(std::string_view id) {
    KillIf(HasId(id));
}
void KillByTarget(Ref<Object> target) {
    KillIf(HasTarget(target));
}
void KillAll() {
    KillIf([](const Motion&) { return true; });
}
bool IsTweening(std::string_view id) {
    return AnyAlive(HasId(id));
}
bool IsTweening(Ref<Object> target) {
    return AnyAlive(HasTarget(target));
}
void Reserve(int count) {
    playing->reserve(static_cast<size_t>(std::max(count, 0)));
}

void Update() {
    // The count is taken first, so motions added by a callback wait for the next update.
    for (size_t i = 0, count = playing->size(); i < count; ++i) {
        Motion& motion = *(*playing)[i];
        const float seconds = motion.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // With no time passing nothing moves, but a motion of zero length still completes.
        if (motion.isPart || (seconds == 0 && motion.Length() > 0)) continue;
        World::ProtectTarget(motion.target, [&] { motion.Advance(seconds); });
    }
    std::erase_if(*playing,
                  [](const auto& motion) { return motion->isPart || !motion->IsAlive(); });
}

}  // namespace kerbside::tween
