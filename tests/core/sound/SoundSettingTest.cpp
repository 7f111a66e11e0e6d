/*
 * Drives the menu's sound and music switches in a loaded scene and judges them by the mixed output
 * and by whether sources report that they play. The fixture writes the scene and opens it through
 * OpenMenu, which turns on mixing into memory and then fetches the component the tests act on. A
 * test that restarts has to call OpenMenu again before it listens or touches the switches.
 */
#include "core/TimeManager.h"
#include "core/sound/SoundSetting.h"
#include "core/sound/SoundVolumeCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/ui/Toggle.h"
#include "support/GameTest.h"
#include "support/Listening.h"

namespace kerbside {
namespace {

class SoundSwitches : public GameTest {
protected:
    SoundSwitches() {
        WriteAsset("scenes/Menu.yaml", R"(
            objects:
              - name: Settings
                components:
                  BGMStayCtrl: {}
                  SoundSetting: {sound: Sound, music: Music}
                children:
                  - {name: Sound, rect: {}, components: {Toggle: {}}}
                  - {name: Music, rect: {}, components: {Toggle: {}}})");
        OpenMenu();
    }

    // Mixing is turned on before the scene loads, so that the recording holds the music from its
    // start. The recordings compared across a restart depend on this order.
    void OpenMenu() {
        PerRun<Audio>().MixIntoMemory();
        LoadScene("Menu");
        Run(200ms);
        settings = FindObject("Settings")->GetComponent<SoundSetting>();
    }

    Ref<AudioSource> StartEngine() {
        return Spawn("components: {AudioSource: {clip: Engine/Load, loop: true, autoPlay: true}}")
            ->GetComponent<AudioSource>();
    }

    // The first 100 ms are run and thrown away, so the result covers only the 400 ms after a
    // change and holds nothing from before it.
    Heard Listen() {
        Run(100ms);
        TakeHeard();
        Run(400ms);
        return TakeHeard();
    }

    Ref<SoundSetting> settings;
};

// The engine and the siren start with the sound already off, so what is heard first can only be
// the music. Turning the music off as well must then leave silence, which shows that neither of
// the two was getting through.
TEST_F(SoundSwitches, EachSwitchSilencesItsOwnSoundsAndOnlyThose) {
    ASSERT_TRUE(settings->sound->IsOn() && settings->music->IsOn());
    settings->sound->SetOn(false);
    StartEngine();
    PerRun<Audio>().Play("police");
    EXPECT_TRUE(Listen().IsAudible()) << "the music";

    settings->music->SetOn(false);
    EXPECT_TRUE(Listen().IsSilent());

    settings->sound->SetOn(true);
    EXPECT_TRUE(Listen().IsAudible()) << "the engine and the siren";
}

TEST_F(SoundSwitches, SurviveARestart) {
    settings->OnSoundToggle();
    settings->OnMusicToggle();
    EXPECT_FALSE(settings->sound->IsOn() || settings->music->IsOn());

    Restart();
    OpenMenu();
    // TakeHeard is used here in place of Listen, which would discard the first 100 ms and so miss
    // a burst before the saved switches take hold.
    PerRun<Audio>().Play("Crash");
    Run(1s);
    EXPECT_TRUE(TakeHeard().IsSilent()) << "from the very first sample";
    EXPECT_FALSE(settings->sound->IsOn() || settings->music->IsOn());

    settings->music->SetOn(true);
    EXPECT_TRUE(Listen().IsAudible());
}

TEST_F(SoundSwitches, TheMenuTunePlaysOnUndisturbedThroughASceneChange) {
    // The target is an absolute frame, so the frames OpenMenu has used are subtracted: had it used
    // 12, 78 more would run. Both recordings thus end at the same frame and can be compared sample
    // for sample.
    const auto recordUntilFrame = [&](int64_t frame) {
        RunFrames(static_cast<int>(frame - Time::Frame()));
        return PerRun<Audio>().Device()->TakeRecording();
    };
    const std::vector<float> undisturbed = recordUntilFrame(90);

    Restart();
    OpenMenu();
    LoadScene("Menu");
    EXPECT_TRUE(recordUntilFrame(90) == undisturbed);
}

// Two things can hold back the sensitive source. Turning the sound off and on during the freeze
// must restart the ordinary source but not this one, which plays again only once the time scale is
// back at 1.
TEST_F(SoundSwitches, TimeSensitiveSourcesWaitForBothTheFreezeAndTheSwitch) {
    const Ref<AudioSource> sensitive = StartEngine();
    const Ref<AudioSource> ordinary = StartEngine();
    SoundSetting::AdditionSoundAudio(sensitive, true);
    ordinary->AddComponent<SoundVolumeCheck>();

    TimeManager::SetScale(0);
    RunFrames(2);
    EXPECT_FALSE(sensitive->IsPlaying());
    EXPECT_TRUE(ordinary->IsPlaying());

    settings->sound->SetOn(false);
    EXPECT_FALSE(ordinary->IsPlaying());
    settings->sound->SetOn(true);
    RunFrames(2);
    EXPECT_FALSE(sensitive->IsPlaying());
    EXPECT_TRUE(ordinary->IsPlaying());

    TimeManager::SetScale(1);
    RunFrames(2);
    EXPECT_TRUE(sensitive->IsPlaying());
    EXPECT_FALSE(sensitive->mute);
}

TEST_F(SoundSwitches, GroupsArePlayedLaterFadedAndStoppedByName) {
    SoundSetting::StopMusic();
    EXPECT_FALSE(PerRun<Audio>().Music().IsPlaying());

    // The 0.5 s delay is checked on both sides, at 400 ms and at 600 ms. The 0.2 s fade has ended
    // by the check 300 ms later, and the group must have stopped, not just gone quiet.
    SoundSetting::PlaySoundDelay("police", 0.5f);
    Run(400ms);
    EXPECT_FALSE(PerRun<Audio>().IsPlaying("police"));
    Run(200ms);
    EXPECT_TRUE(PerRun<Audio>().IsPlaying("police"));
    SoundSetting::FadeOutAllOfSound("police", 0.2f);
    Run(300ms);
    EXPECT_FALSE(PerRun<Audio>().IsPlaying("police"));

    EXPECT_FALSE(SoundSetting::PlaySoundWithReturn("", 1));
    EXPECT_EQ(SoundSetting::PlaySoundWithReturn("police", 1.5f)->pitch, 1.5f);
}

// The tunes are already under way when they are handed over. They must stop, move to the music bus
// and start again by the switch alone, with no frame run in between.
TEST_F(SoundSwitches, MusicSourcesTakenOnWhileTheMusicIsOffWaitForIt) {
    settings->music->SetOn(false);
    const SoundSetting::Sources tunes = {StartEngine(), StartEngine()};
    RunFrames();
    SoundSetting::AdditionMusicAudio(tunes);
    for (const auto& tune : tunes) {
        EXPECT_FALSE(tune->IsPlaying());
        EXPECT_EQ(tune->bus, AudioBus::Music);
    }
    settings->music->SetOn(true);
    for (const auto& tune : tunes) EXPECT_TRUE(tune->IsPlaying());
}

// With the time scale at 0 the delay of InGame never runs out, though 800 ms of real time exceed
// its 0.5 s. FreeMode is told to ignore the scale, so its 1 s is over by 1200 ms.
TEST_F(SoundSwitches, DelayedMusicWaitsForGameTimeUnlessToldOtherwise) {
    TimeManager::SetScale(0);
    SoundSetting::PlayMusic("InGame", 0.5f, false);
    SoundSetting::PlayMusic("FreeMode", 1, true);
    Run(800ms);
    EXPECT_EQ(PerRun<Audio>().Music().Playlist(), "Cover");
    Run(400ms);
    EXPECT_EQ(PerRun<Audio>().Music().Playlist(), "FreeMode");
}

}  // namespace
}  // namespace kerbside
