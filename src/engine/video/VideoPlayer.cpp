/*
 * Plays a video by its own clock, taking from a VideoStream whatever is due in each frame. Play()
 * creates the stream, OnFrame() shows pictures, feeds the speaker and moves the clock, and
 * EndPass() drops the stream. A stream exists just while a pass is under way, but the texture
 * outlives it, until Stop(). The clock stands still when paused, before the first picture, and
 * while the decoder is behind.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/video/VideoStream.h"

namespace kerbside {
namespace {

constexpr double soundLead = 0.25;  ///< Real seconds of sound that the speaker holds in advance.

}  // namespace

// Both are defined here because the unique_ptr needs the whole VideoStream type, which the header
// only declares.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(TypeInfo<VideoPlayer>& type) {
    type.Field("file", &VideoPlayer::file)
        .Field("speaker", &VideoPlayer::speaker)
        .Field("speed", &VideoPlayer::speed)
        .Field("loop", &VideoPlayer::loop)
        .Field("autoPlay", &VideoPlayer::autoPlay)
        .Field("onEnded", &VideoPlayer::onEnded)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("currentFrame", &VideoPlayer::CurrentFrame)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::OnEnable() {
    if (autoPlay) Play();
}

void VideoPlayer::Play() {
    // After a pause, clearing this is enough: the next FeedSpeaker() resumes the speaker.
    paused = false;
    if (!stream && !file.empty() && IsRunning()) BeginPass();
}

void VideoPlayer::Pause() {
    paused = stream != nullptr;
    if (speaker) speaker->Pause();
}

void VideoPlayer::Stop() {
    stream.reset();
    texture.reset();
    size = {};
    currentFrame = -1;
    frameCount = 0;
    paused = false;
    if (speaker) speaker->Stop();
}

bool VideoPlayer::AnyBuffering() {
    return *lastBufferingFrame == Time::Frame();
}

void VideoPlayer::BeginPass() {
    stream = std::make_unique<VideoStream>(file);
    time = pictureEnd = 0;
    currentFrame = -1;
}

void VideoPlayer::OnFrame() {
    if (!stream || paused) return;
    // The last picture keeps its full length, since the pass ends only once pictureEnd is reached.
    if (time >= pictureEnd && stream->HasEnded()) return EndPass();
    if (time >= pictureEnd && stream->IsBehind()) {
        *lastBufferingFrame = Time::Frame();
        if (speaker) speaker->Pause();
        return;
    }
    ShowDuePicture();
    if (currentFrame < 0) return;
    if (speaker) FeedSpeaker();
    // The cap keeps one slow frame from skipping far ahead, and a negative speed counts as 0.
    time += std::min(Time::UnscaledDelta(), Time::longestFrame) * std::max(speed, 0.0f);
}

void VideoPlayer::EndPass() {
    if (currentFrame < 0) {
        const std::string failure = stream->Failure();
        Log::Warning("The video {} cannot be played: {}.", file,
                     failure.empty() ? "it has no picture that can be shown" : failure);
        // Returning here skips both the loop and onEnded, so an unplayable file is not opened
        // again and again.
        return Stop();
    }
    stream.reset();
    if (speaker) speaker->Stop();
    // The new pass begins before the event, so a handler that calls Stop() ends that pass too.
    if (loop) BeginPass();
    onEnded.Raise();
}

void VideoPlayer::ShowDuePicture() {
    std::optional<VideoPicture> latest;
    // Late pictures are counted but not shown. If the clock goes from 0.04 to 0.13 at 25 pictures
    // a second, those at 0.08 and 0.12 are taken, and only the latter reaches the texture.
    while (std::optional<VideoPicture> picture = stream->TakePicture(time)) {
        latest = std::move(picture);
        ++currentFrame;
    }
    if (!latest) return;

    pictureEnd = latest->time + latest->length;
    size = latest->videoSize;
    frameCount = static_cast<int>(latest->countInVideo);
    if (texture) return texture->Replace(std::move(latest->bitmap));
    texture = std::make_shared<Texture>(std::move(latest->bitmap));
}

// The lead is scaled by speed because the clock runs in video time: at speed 2, the horizon lies
// 0.5 video seconds ahead, which last 0.25 real seconds.
void VideoPlayer::FeedSpeaker() {
    speaker->pitch = speed;
    speaker->Resume();
    // A speaker that has run dry would play a piece at once, so it gets none before its time.
    const double horizon = speaker->IsPlaying() ? time + soundLead * speed : time;
    while (std::optional<VideoSound> sound = stream->TakeSound(horizon)) {
        speaker->Enqueue(AudioClip::FromSamples(std::move(sound->samples), VideoSound::channels,
                                                VideoSound::sampleRate));
    }
}

}  // namespace kerbside
