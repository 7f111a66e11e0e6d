#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

class AudioSource;
class VideoStream;

/// Plays a local MP4 or WebM file into a texture, in real time whatever the time scale. A file that
/// cannot be played is logged and never starts. Disabling it stops it.
class VideoPlayer : public Component {
public:
    std::string file;          ///< A path, never an address. It is read when playing begins.
    Ref<AudioSource> speaker;  ///< Without one it is silent.
    float speed = 1;
    bool loop = false;
    bool autoPlay = false;  ///< Plays whenever it is enabled.
    Event<> onEnded;        ///< At the end of every pass.

    static void Describe(TypeInfo<VideoPlayer>& type);
    VideoPlayer();
    ~VideoPlayer() override;

    /// Goes on after Pause, and otherwise begins unless it has begun.
    void Play();
    void Pause();
    void Stop();

    /// It has a picture, which it keeps after its end and loses when it is stopped.
    bool IsPrepared() const { return texture != nullptr; }
    bool IsPlaying() const { return stream && IsPrepared() && !paused; }
    bool IsPaused() const { return paused; }

    /// Null until it is prepared. It is smaller than a very large video.
    const Asset<Texture>& GetTexture() const { return texture; }
    int Width() const { return size.width; }
    int Height() const { return size.height; }
    /// Counted from 0; -1 before the first.
    int CurrentFrame() const { return currentFrame; }
    /// 0 when the file does not tell.
    int FrameCount() const { return frameCount; }

    /// Whether any player had to wait for its decoder in this frame.
    static bool AnyBuffering();

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    void BeginPass();
    void EndPass();
    void ShowDuePicture();
    void FeedSpeaker();

    static inline RunLocal<std::optional<int64_t>> lastBufferingFrame;

    std::unique_ptr<VideoStream> stream;
    Asset<Texture> texture;
    PixelSize size;
    double time = 0;        ///< Seconds into the video.
    double pictureEnd = 0;  ///< When the picture shown has had its turn.
    int currentFrame = -1;
    int frameCount = 0;
    bool paused = false;
};

}  // namespace kerbside
