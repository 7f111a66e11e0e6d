/*
 * Adds a delay, a fade and a followed target to an AudioSource, and destroys its object when the
 * sound is over. Begin starts it, OnLateFrame carries it along, and every way out goes through
 * End.
 */
#include "engine/audio/GroupSound.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

void GroupSound::Begin(std::string groupName, float delay, Ref<Transform> target) {
    group = std::move(groupName);
    followed = target;
    spatialBlend = target ? 1 : 0;
    // Moves to the target first, since Play works out gain and pan at once.
    Follow();
    if (delay > 0) {
        delayLeft = delay;
    } else {
        Play();
    }
}

void GroupSound::SetHeld(bool hold) {
    // The flag also freezes a delay, during which there is no voice to pause.
    held = hold;
    if (hold) {
        Pause();
    } else {
        Resume();
    }
}

void GroupSound::FadeOut(float seconds) {
    // A sound that is paused, silent or still waiting has nothing to fade, so it ends at once.
    if (seconds <= 0 || volume <= 0 || !IsPlaying()) return End();
    // From a volume of 0.8 over 2 seconds, it loses 0.4 a second.
    fadeRate = volume / seconds;
}

void GroupSound::End() {
    // Disabling stops the voice and makes Audio::SoundsOf leave this sound out from now on.
    SetEnabled(false);
    Destroy(GetObject());
}

void GroupSound::OnLateFrame() {
    if (held) return;
    Follow();
    if (delayLeft) {
        *delayLeft -= Time::UnscaledDelta();
        if (*delayLeft > 0) return;
        delayLeft.reset();
        Play();
    }
    volume -= fadeRate * Time::UnscaledDelta();
    AudioSource::OnLateFrame();
    // Also clears away a sound that could not start, since it has no voice either.
    if (IsStopped() || (fadeRate > 0 && volume <= 0)) End();
}

void GroupSound::Follow() {
    if (followed) GetTransform().SetPosition(followed->Position());
}

}  // namespace kerbside
