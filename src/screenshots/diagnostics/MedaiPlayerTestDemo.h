#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class InputField;
class PromotVideoPlayer;
class Text;
class Toggle;
class VideoPlayer;

/// A test panel that plays the videos of a folder through the promotion's player.
class MedaiPlayerTestDemo : public Component {
public:
    std::vector<std::string> videoFormats{"mp4"};  ///< Extensions in lower case, without the dot.
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
    std::string currentVideoName = "sample.mp4";  ///< A path.
    float currentSpeed = 1;
    std::vector<float> speedList{0.5f, 1, 2, 4};

    Ref<PromotVideoPlayer> videoPlayer;
    Ref<VideoPlayer> scrMedia;         ///< The engine's player inside `videoPlayer`.
    std::vector<Ref<Button>> buttons;  ///< One for each video, as far as they go.
    Ref<InputField> folderInputField;
    Ref<InputField> videoFileInputField;
    Ref<Toggle> videoSoundMute;
    Ref<Text> infoText;  ///< Tells whether it is muted.
    Ref<Text> stateInfoText;

    std::vector<std::string> videoFiles;  ///< Names within `videoFolder`.

    static void Describe(TypeInfo<MedaiPlayerTestDemo>& type);

    void OnStart() override;
    void OnFrame() override;

    void ScanVideoFile();
    void ScanVideoFile(const std::string& folder);
    void ChangeToStreamFolder();
    void ChangeToCacheDir();

    void LoadVideo();
    void LoadVideo(const std::string& videoName);
    void OnPlayVideoButtonClick(Ref<Button> evt);

    // An edit neither scans nor loads.
    void FoldEndEditor(const std::string& text) { videoFolder = text; }
    void FileEndEditor(const std::string& text) { currentVideoName = text; }

    void ChangeMuteState(bool flag);
    void SetSpeed(float speed);
    /// The first of the list follows the last, and any speed that is not in it.
    void NextSpeed();
    void NormalSpeed() { SetSpeed(1); }
    void ToggleInverseLoop();

    /// A paused video starts again from its beginning.
    void Play();
    void Pause();
    void Stop();
    void UnLoad() { Stop(); }

private:
    void AddButtonsLister();
    void FreshButtonText();
    void FreshAudioSourceState();
    void FreshStateInfo();
    void OnEnd() {}
};

}  // namespace kerbside
