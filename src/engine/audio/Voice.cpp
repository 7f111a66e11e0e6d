/*
 * Plays a queue of clips on one OpenAL source, or merely counts their time when there is no device
 * or no free source. A set `device` means that `source` is real. `queue` then mirrors the source's
 * buffers in the same order and keeps their clips alive, so the two must change together.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

#include "engine/math/Scalar.h"

namespace kerbside {
namespace {

/// A stereo pair stands this far to either side.
constexpr float speakerAngle = Radians(30);

int Query(unsigned source, ALenum property) {
    int value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(std::shared_ptr<AudioDevice> output, Asset<AudioClip> clip, const Settings& settings)
    : settings(settings) {
    ++living;
    if (output) alGenSources(1, &source);
    // With all of the device's sources taken, this voice goes unheard.
    if (source != 0) {
        device = std::move(output);
        // Enqueue starts the source, so gain, pitch and position must be in place before it.
        SendSettings();
    }
    Enqueue(std::move(clip));
}

Voice::~Voice() {
    --living;
    // The source goes before the members do, as a buffer cannot be deleted while a source still
    // holds it.
    if (device) alDeleteSources(1, &source);
}

void Voice::Enqueue(Asset<AudioClip> clip) {
    if (device) {
        // A source that has run dry would start again from the oldest clip it still holds.
        DropPlayedClips();
        const unsigned buffer = clip->BufferOn(device);
        alSourceQueueBuffers(source, 1, &buffer);
        // A paused voice only collects clips; SetPaused starts them later.
        if (!paused && Query(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
    }
    queue.push_back(std::move(clip));
}

void Voice::Apply(const Settings& wanted) {
    if (wanted == settings) return;
    settings = wanted;
    if (device) SendSettings();
}

void Voice::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    if (!device) return;
    // Clips may have finished since the last frame. Dropping them first keeps a source that has
    // reached its end from being played again.
    DropPlayedClips();
    if (pause) {
        alSourcePause(source);
    } else if (!HasEnded()) {
        alSourcePlay(source);
    }
}

void Voice::Advance(float seconds) {
    if (device) return DropPlayedClips();
    if (paused) return;
    position += seconds * std::max(settings.pitch, 0.0f);
    // With clips of 1 and 2 seconds, going from 0.9 to 1.1 drops the first and leaves the position
    // at 0.1 in the second. A looping clip of 2 seconds wraps from 2.3 to 0.3.
    while (!queue.empty() && position >= queue.front()->Length()) {
        // A clip without length is dropped even when looping, as it would otherwise keep this loop
        // going for ever.
        if (settings.loop && queue.front()->Length() > 0) {
            position = std::fmod(position, queue.front()->Length());
        } else {
            position -= queue.front()->Length();
            queue.pop_front();
        }
    }
}

void Voice::SendSettings() const {
    const float angle = settings.pan * speakerAngle;
    alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.01f));
    // A pan of 1 is 30 degrees to the right, at about (0.5, 0, -0.87). The point always lies 1
    // unit from the origin, so by OpenAL's defaults distance takes nothing off the gain.
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcei(source, AL_LOOPING, settings.loop);
}

void Voice::DropPlayedClips() {
    // OpenAL returns buffers in the order they were queued, so each one belongs to the clip at the
    // front. A looping source reports none as processed.
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queue.pop_front();
    }
}

}  // namespace kerbside
