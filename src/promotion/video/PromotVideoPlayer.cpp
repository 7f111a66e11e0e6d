/*
 * Loads a video file into a player and shows either its picture or a blank texture. PlayVideo
 * loads only when the path differs from the one last handed over, and FreshState, run each frame,
 * picks the texture and tells the state objects whether there is a video. The mute flag is kept
 * here and pushed to the player's speaker on creation and on each change.
 */
#include "promotion/video/PromotVideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "promotion/PromotDebug.h"
#include "promotion/video/PromotVideoPlayerStates.h"
#include "ui/animation/ColorAniamtion.h"

namespace kerbside {
namespace {

Ref<AudioSource> SpeakerOf(Ref<VideoPlayer> videoCtrl) {
    if (videoCtrl) return videoCtrl->speaker;
    PromotDebug::LogError(" -> Null videoCtrl gameobject ");
    return nullptr;
}

}  // namespace

void PromotVideoPlayer::Describe(TypeInfo<PromotVideoPlayer>& type) {
    using Self = PromotVideoPlayer;
    type.Field("videoCtrl", &Self::videoCtrl)
        .Field("videoRawImage", &Self::videoRawImage)
        .Field("loadFaceAnimation", &Self::loadFaceAnimation)
        .Field("playerState", &Self::playerState)
        .Field("empty_VideoTexture", &Self::empty_VideoTexture)
        .Field("videoFilePath", &Self::videoFilePath)
        .Field("mute", &Self::_mute)
        .Property("isPlaying", &Self::isPlaying)
        .Method("SetVideoFilePath", &Self::SetVideoFilePath)
        .Method("PlayVideo", &Self::PlayVideo)
        .Method("SetMute", static_cast<void (Self::*)(bool)>(&Self::SetMute))
        .Method("FreshMuteState", &Self::FreshMuteState);
}

void PromotVideoPlayer::OnCreate() {
    // Comes before the test for being enabled, so that a disabled component passes on its mute
    // setting too.
    FreshMuteState();
    if (!IsEnabled()) return;
    if (videoCtrl) {
        videoCtrl->autoPlay = true;
        // It may have been given its file while inactive, and been enabled just before this.
        videoCtrl->Play();
    }
    FreshState();
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
    videoFilePath = path;
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    FreshState();
    // Without a player the exchange is not reached, so the path still counts as new once there is
    // one. Setting the same path again does not restart it; an empty path in between does.
    if (!videoCtrl || std::exchange(preVideoFilePath, videoFilePath) == videoFilePath) return;
    // Covers the last picture of the old video. The blank texture exists by now because FreshState
    // has just run.
    SetTexture(empty_VideoTexture);
    videoCtrl->Stop();
    // An empty path is handed over too, or the old video would sound again on the next activation.
    videoCtrl->file = videoFilePath;
    if (videoFilePath.empty()) return;
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    videoCtrl->Play();
}

bool PromotVideoPlayer::isPlaying() const {
    return videoCtrl && videoCtrl->IsPlaying();
}

void PromotVideoPlayer::SetMute(bool flag) {
    _mute = flag;
    FreshMuteState();
}

// Acts on the given player alone and leaves the stored flag as it was, so FreshMuteState can
// overrule it.
void PromotVideoPlayer::SetMute(Ref<VideoPlayer> videoCtrl, bool flag) {
    if (const Ref<AudioSource> speaker = SpeakerOf(videoCtrl)) speaker->mute = flag;
}

bool PromotVideoPlayer::GetMute(Ref<VideoPlayer> videoCtrl) {
    const Ref<AudioSource> speaker = SpeakerOf(videoCtrl);
    // A missing player or speaker reads as not muted.
    return speaker && speaker->mute;
}

void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture)
        empty_VideoTexture = std::make_shared<Texture>(Bitmap(4, 4, {0, 0, 0, 255}));
    const bool hasVideo = !videoFilePath.empty();
    // The blank texture shows whenever nothing is playing, including after a stop. isPlaying also
    // guards the use of videoCtrl, which may be null.
    SetTexture(hasVideo && isPlaying() ? videoCtrl->GetTexture() : empty_VideoTexture);
    // Follows the path and not the playback, so the states already report a video while it is
    // loading.
    SetTargetState(hasVideo);
}

void PromotVideoPlayer::SetTexture(Asset<Texture> m_VideoTexture) {
    if (videoRawImage) videoRawImage->texture = std::move(m_VideoTexture);
}

void PromotVideoPlayer::SetTargetState(bool availableState) {
    for (const Ref<PromotVideoPlayerStates>& states : playerState) {
        if (states) states->SetTargetState(availableState);
    }
}

}  // namespace kerbside
