#include "screenshots/diagnostics/MedaiPlayerTestDemo.h"

#include "engine/base/Files.h"
#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "promotion/resources/PromotCache.h"
#include "promotion/video/PromotVideoPlayer.h"

namespace kerbside {

void MedaiPlayerTestDemo::Describe(TypeInfo<MedaiPlayerTestDemo>& type) {
    using Self = MedaiPlayerTestDemo;
    type.Field("videoFormats", &Self::videoFormats)
        .Field("videoFolder", &Self::videoFolder)
        .Field("currentVideoName", &Self::currentVideoName)
        .Field("currentSpeed", &Self::currentSpeed)
        .Field("speedList", &Self::speedList)
        .Field("videoPlayer", &Self::videoPlayer)
        .Field("scrMedia", &Self::scrMedia)
        .Field("buttons", &Self::buttons)
        .Field("folderInputField", &Self::folderInputField)
        .Field("videoFileInputField", &Self::videoFileInputField)
        .Field("videoSoundMute", &Self::videoSoundMute)
        .Field("infoText", &Self::infoText)
        .Field("stateInfoText", &Self::stateInfoText)
        .Property("videoFiles", &Self::videoFiles)
        .Method("ScanVideoFile", Overload<>(&Self::ScanVideoFile))
        .Method("ChangeToStreamFolder", &Self::ChangeToStreamFolder)
        .Method("ChangeToCacheDir", &Self::ChangeToCacheDir)
        .Method("LoadVideo", Overload<>(&Self::LoadVideo))
        .Method("OnPlayVideoButtonClick", &Self::OnPlayVideoButtonClick)
        .Method("FoldEndEditor", &Self::FoldEndEditor)
        .Method("FileEndEditor", &Self::FileEndEditor)
        .Method("ChangeMuteState", &Self::ChangeMuteState)
        .Method("SetSpeed", &Self::SetSpeed)
        .Method("NextSpeed", &Self::NextSpeed)
        .Method("NormalSpeed", &Self::NormalSpeed)
        .Method("ToggleInverseLoop", &Self::ToggleInverseLoop)
        .Method("Play", &Self::Play)
        .Method("Pause", &Self::Pause)
        .Method("Stop", &Self::Stop)
        .Method("UnLoad", &Self::UnLoad);
}

void MedaiPlayerTestDemo::OnStart() {
    AddButtonsLister();
    ChangeToCacheDir();
    if (scrMedia) scrMedia->onEnded.Listen(this, [this] { OnEnd(); });

    videoFileInputField->text = currentVideoName;
    folderInputField->onEndEdit.Listen(this, [this](const auto& text) { FoldEndEditor(text); });
    videoFileInputField->onEndEdit.Listen(this, [this](const auto& text) { FileEndEditor(text); });

    if (!videoSoundMute) return;
    if (scrMedia) videoSoundMute->SetOn(PromotVideoPlayer::GetMute(scrMedia));
    videoSoundMute->onChanged.Listen(this, [this](bool flag) { ChangeMuteState(flag); });
}

void MedaiPlayerTestDemo::OnFrame() {
    FreshStateInfo();
    FreshAudioSourceState();
}

void MedaiPlayerTestDemo::AddButtonsLister() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Ref<Button> button = buttons[i];
        button->onClick.Listen(this, [this, button] { OnPlayVideoButtonClick(button); });
        button->GetComponentInChildren<Text>()->text = std::to_string(i);
    }
}

void MedaiPlayerTestDemo::FreshButtonText() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->GetComponentInChildren<Text>()->text =
            i < videoFiles.size() ? videoFiles[i] : "Null";
    }
}

void MedaiPlayerTestDemo::ScanVideoFile() {
    if (videoFolder.ends_with('/')) videoFolder.pop_back();
    videoFiles.clear();
    for (const std::filesystem::path& file : files::List(videoFolder)) {
        const std::string name = file.filename();
        const auto isItsFormat = [&](const std::string& format) {
            return ToLower(name).ends_with("." + format);
        };
        if (std::ranges::any_of(videoFormats, isItsFormat)) videoFiles.push_back(name);
    }
    Log::Error("ScanVideoFile: {} in Folder{}->{:.3f}", videoFiles.size(), videoFolder,
               Time::Real());
    FreshButtonText();
}

void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder) {
    videoFolder = folder;
    ScanVideoFile();
    folderInputField->text = videoFolder;
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() {
    ScanVideoFile(Launch::ShippedAssets());
}

void MedaiPlayerTestDemo::ChangeToCacheDir() {
    ScanVideoFile(PromotCache::CachesDir());
}

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(Ref<Button> evt) {
    const size_t slot = std::ranges::find(buttons, evt) - buttons.begin();
    if (slot < std::min(buttons.size(), videoFiles.size())) {
        LoadVideo(videoFolder + "/" + videoFiles[slot]);
    }
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& videoName) {
    videoFileInputField->text = currentVideoName = videoName;
    LoadVideo();
}

void MedaiPlayerTestDemo::LoadVideo() {
    Log::Info("LoadVideo:{} -> {:.3f}", currentVideoName, Time::Real());
    videoPlayer->SetVideoFilePath(currentVideoName);
}

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
    Log::Error("ChangeMuteState{} -> {:.3f}", ToText(flag), Time::Real());
    PromotVideoPlayer::SetMute(scrMedia, flag);
    FreshAudioSourceState();
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    scrMedia->speed = currentSpeed = speed;
}

void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty()) return;
    const size_t next = std::ranges::find(speedList, currentSpeed) - speedList.begin() + 1;
    SetSpeed(speedList[next < speedList.size() ? next : 0]);
}

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    scrMedia->loop = !scrMedia->loop;
}

void MedaiPlayerTestDemo::Play() {
    if (scrMedia->IsPaused() && !scrMedia->IsPlaying()) Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::Pause() {
    scrMedia->Pause();
}

void MedaiPlayerTestDemo::Stop() {
    scrMedia->Stop();
}

void MedaiPlayerTestDemo::FreshAudioSourceState() {
    if (infoText) infoText->text = " -> mute :" + ToText(PromotVideoPlayer::GetMute(scrMedia));
}

void MedaiPlayerTestDemo::FreshStateInfo() {
    if (!stateInfoText) return;
    const VideoPlayer& media = *scrMedia;
    const Asset<Texture>& texture = media.GetTexture();
    stateInfoText->text = fmt::format(
        " ->loop {} ->Szie :({} , {}) -> texture size {} ->Speed :{} ->Duration :({} / {}) \n"
        "->State :-> isPlaying {}-> isPaused {}-> isPrepared {}",
        ToText(media.loop), media.Width(), media.Height(),
        texture ? fmt::format("{}.{}", texture->Width(), texture->Height()) : " null",
        ToText(currentSpeed), media.CurrentFrame(), media.FrameCount(), ToText(media.IsPlaying()),
        ToText(media.IsPaused()), ToText(media.IsPrepared()));
}

}  // namespace kerbside
