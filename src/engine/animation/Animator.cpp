/*
 * Keeps a list of playbacks that Enter adds to and OnFrame ages, fades and trims. Parameters and
 * triggers set by callers are read when OnFrame tests the rig's transitions, of which it takes at
 * most one a frame. Pose blends the list into a single joint's pose on demand.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Field("rig", &Animator::rig)
        .Field("startState", &Animator::startState)
        .Field("speed", &Animator::speed)
        .Field("onFadeInto", &Animator::onFadeInto)
        .Property("state", &Animator::State)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger);
}

std::string Animator::State() const {
    return playing.empty() ? "" : playing.back().clip->name;
}

void Animator::Play(const std::string& state) {
    if (const AnimationClip* clip = FindState(state)) Enter(*clip, 0);
}

void Animator::CrossFade(const std::string& state, float seconds) {
    if (state == State()) return;
    if (const AnimationClip* clip = FindState(state)) Enter(*clip, seconds);
}

float Animator::GetFloat(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetInteger(const std::string& parameter, int value) {
    SetFloat(parameter, static_cast<float>(value));
}

void Animator::DampFloat(const std::string& parameter, float value, float dampSeconds) {
    SetFloat(parameter, Lerp(GetFloat(parameter), value, Damping(1 / dampSeconds, Time::Delta())));
}

JointPose Animator::Pose(size_t joint) const {
    JointPose pose;
    // Each playback is laid over the blend of those before it. With weights 1 and 0.25, angles of
    // 10 and 30 give 15.
    for (const Playback& playback : playing) {
        const JointPose sample = playback.clip->Sample(joint, playback.time);
        pose = {Lerp(pose.angles, sample.angles, playback.weight),
                Lerp(pose.offset, sample.offset, playback.weight)};
    }
    return pose;
}

void Animator::OnCreate() {
    // A state that was played before creation is kept.
    if (!rig || !playing.empty()) return;
    Play(startState.empty() ? rig->Clips().front().name : startState);
}

void Animator::OnStart() {
    // A clip that plays once must be seen from its beginning, so it is not scattered.
    if (playing.empty() || playing.front().clip->once) return;
    // Neighbours begin at different points of their loop, or a queue would sway as one.
    const float scatter = Wrap(Dot(GetTransform().Position(), {0.37f, 0, 0.61f}), 1);
    playing.front().time += scatter * playing.front().clip->seconds;
}

void Animator::OnFrame() {
    if (playing.empty()) return;
    // The first due rule in the rig's order wins.
    const auto due = std::ranges::find_if(
        rig->Transitions(), [this](const Rig::Transition& rule) { return IsDue(rule); });
    if (due != rig->Transitions().end()) Enter(*due->to, due->fade);
    // Unused triggers go too, so one that matches no rule now cannot fire later.
    triggers.clear();

    for (Playback& playback : playing) {
        playback.time += Time::Delta() * speed;
        // A weight below 1 occurs only with a positive fade, because Enter gives full weight
        // otherwise. A fade of 0.25 gains 0.2 in a frame of 0.05 seconds.
        if (playback.weight < 1) playback.weight += Time::Delta() / playback.fadeSeconds;
    }
    while (playing.size() > 1 && playing[1].weight >= 1) playing.erase(playing.begin());
}

const AnimationClip* Animator::FindState(const std::string& state) const {
    if (state.empty()) return nullptr;
    const AnimationClip* clip = rig ? rig->FindClip(state) : nullptr;
    if (!clip) Log::Fault("{}: the animator has no state {}", Path(), state);
    return clip;
}

void Animator::Enter(const AnimationClip& clip, float fadeSeconds) {
    // Emptying the list first is what gives the new playback full weight below.
    if (fadeSeconds <= 0) playing.clear();
    playing.push_back(
        {.clip = &clip, .weight = playing.empty() ? 1.f : 0.f, .fadeSeconds = fadeSeconds});
    const auto event = onFadeInto.find(clip.name);
    // Raised after the playback is added, so State already names the new clip to listeners.
    if (fadeSeconds > 0 && event != onFadeInto.end()) event->second.Raise();
}

bool Animator::IsDue(const Rig::Transition& transition) const {
    const AnimationClip* current = playing.back().clip;
    // A rule never restarts the state it leads to, even when its trigger is set.
    if (transition.to == current) return false;
    if (!transition.from.empty() && std::ranges::count(transition.from, current) == 0) return false;
    if (!transition.trigger.empty() && std::ranges::count(triggers, transition.trigger) == 0) {
        return false;
    }
    // Both limits are included. A rule without conditions passes here, so its trigger and origin
    // alone decide.
    return std::ranges::all_of(transition.conditions, [this](const Rig::Condition& condition) {
        const float value = GetFloat(condition.parameter);
        return value >= condition.low && value <= condition.high;
    });
}

}  // namespace kerbside
