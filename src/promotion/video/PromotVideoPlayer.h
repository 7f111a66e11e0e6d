#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace kerbside {

class ColorAniamtion;
class PromotVideoPlayerStates;
class RawImage;
class VideoPlayer;

/// Plays a promoted game's video from the cache into an image.
class PromotVideoPlayer : public Component {
public:
    Ref<VideoPlayer> videoCtrl;
    Ref<RawImage> videoRawImage;
    Ref<ColorAniamtion> loadFaceAnimation;  ///< Restarted for each new video.
    std::vector<Ref<PromotVideoPlayerStates>> playerState;
    Asset<Texture> empty_VideoTexture;  ///< Shown while there is no picture; black by default.
    std::string videoFilePath;          ///< Empty for no video.

    static void Describe(TypeInfo<PromotVideoPlayer>& type);

    void SetVideoFilePath(const std::string& path);
    /// Leaves a file that is already loaded as it is.
    void PlayVideo();
    bool isPlaying() const;

    bool mute() const { return _mute; }
    void SetMute(bool flag);
    void FreshMuteState() { SetMute(videoCtrl, _mute); }
    static void SetMute(Ref<VideoPlayer> videoCtrl, bool flag);
    static bool GetMute(Ref<VideoPlayer> videoCtrl);

    void FreshState();
    void SetTexture(Asset<Texture> m_VideoTexture);
    void SetTargetState(bool availableState);

    void OnCreate() override;
    void OnFrame() override { FreshState(); }

private:
    bool _mute = false;
    std::string preVideoFilePath;  ///< The one that is loaded.
};

}  // namespace kerbside
