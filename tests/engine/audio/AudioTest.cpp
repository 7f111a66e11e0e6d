/*
 * Checks when sounds start and end, and how loud they are on each side. The timing tests run once
 * with mixing into memory and once without, and look only at whether a source plays. The others
 * always mix and measure what is heard, so they must let a change settle and drop earlier output
 * before they listen.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace kerbside {
namespace {

// A square wave with a period of 40 samples, which is 200 Hz at this rate. Its length in seconds
// is exact enough to time playback by.
Asset<AudioClip> Hum(float seconds) {
    constexpr int sampleRate = 8000;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = i % 40 < 20 ? 8000 : -8000;
    return AudioClip::FromSamples(std::move(samples), 1, sampleRate);
}

Audio& Sound() {
    return PerRun<Audio>();
}

/// Timing must be the same whether or not there is a device.
class AudioTiming : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    AudioTiming() {
        if (GetParam()) Sound().MixIntoMemory();
        source->clip = Hum(1);
    }

    // Brackets the end of the sound: it must still play 70 ms before the given time and be over 70
    // ms after it.
    void ExpectEndAfter(Duration time) {
        Run(time - 70ms);
        EXPECT_TRUE(source->IsPlaying());
        Run(140ms);
        EXPECT_FALSE(source->IsPlaying());
    }

    Ref<AudioSource> source = Make<AudioSource>();
};

INSTANTIATE_TEST_SUITE_P(WithDevice, AudioTiming, testing::Bool());

// One second at pitch 2 lasts 500 ms, and a time scale of 0 must not hold it up.
TEST_P(AudioTiming, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    Time::SetScale(0);
    source->pitch = 2;
    source->Play();
    ExpectEndAfter(500ms);
}

// After 2300 ms the source is 300 ms into its third lap, so 700 ms remain once the loop is
// cleared.
TEST_P(AudioTiming, ClearingTheLoopLetsTheLapFinish) {
    source->loop = true;
    source->Play();
    Run(2300ms);
    source->loop = false;
    ExpectEndAfter(700ms);
}

// The 400 ms played before the pause leave 600 ms, however long the pause lasts. Resuming a source
// that has ended must not start it again.
TEST_P(AudioTiming, APauseKeepsThePlaceAndResumingRevivesNothing) {
    source->Play();
    Run(400ms);
    source->Pause();
    Run(2s);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    ExpectEndAfter(600ms);
    source->Resume();
    EXPECT_FALSE(source->IsPlaying());
}

// Three pieces of 0.3 s make 900 ms, of which 400 have passed when the last is added, so 500
// remain. The second round starts from a stream that has run dry.
TEST_P(AudioTiming, AStreamPlaysItsPiecesInTurnAndRecoversFromRunningDry) {
    for (int round = 0; round < 2; ++round) {
        source->Enqueue(Hum(0.3f));
        source->Enqueue(Hum(0.3f));
        Run(400ms);
        source->Enqueue(Hum(0.3f));
        ExpectEndAfter(500ms);
    }
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteAsset("scenes/Empty.yaml", "objects: []");
        Sound().MixIntoMemory();
    }

    Heard ListenFor(Duration time) {
        RunFrames(3);  // A change of volume takes a moment to settle.
        TakeHeard();
        Run(time);
        return TakeHeard();
    }
};

// The first stretch ends before the 1 s delay does, and the second reaches across it. The pause is
// longer than the rest of the test, so a sound that resumes has kept its place in the group. When
// the fade is over the source itself must be gone, which is why the reference turns false.
TEST_F(AudioTest, AGroupWaitsOutItsDelayPausesResumesAndFades) {
    const Ref<AudioSource> siren = Sound().Play("police", {.delay = 1});
    EXPECT_TRUE(ListenFor(800ms).IsSilent());
    const Heard full = ListenFor(500ms);
    EXPECT_TRUE(full.IsAudible());

    Sound().Pause("police");
    EXPECT_TRUE(ListenFor(5s).IsSilent());
    Sound().Resume("police");
    EXPECT_TRUE(ListenFor(100ms).IsAudible());

    Sound().FadeOut("police", 1);
    Run(700ms);
    const Heard fading = ListenFor(100ms);
    EXPECT_FALSE(fading.IsSilent());
    EXPECT_LT(fading.left, full.left / 2);
    Run(300ms);
    EXPECT_FALSE(siren);
}

// This group has room for one sound, so starting the second removes the first instead of refusing
// the new one.
TEST_F(AudioTest, AFullGroupGivesUpItsOldestSound) {
    const Ref<AudioSource> first = Sound().Play("GetReward");
    const Ref<AudioSource> second = Sound().Play("GetReward");
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(AudioTest, MusicAndJinglesOutliveTheSceneButALoopingGroupDoesNot) {
    Sound().Music().Start("Cover");
    Sound().Play("LevelComplete");
    Sound().Play("police");
    LoadScene("Empty");
    EXPECT_TRUE(Sound().IsPlaying("LevelComplete"));
    EXPECT_FALSE(Sound().IsPlaying("police"));

    Run(5s);
    EXPECT_TRUE(ListenFor(500ms).IsAudible());
    Sound().Music().Stop();
    Run(500ms);
    EXPECT_TRUE(ListenFor(100ms).IsSilent());
}

// The listener is turned by 90 degrees, which puts negative z on its right and positive z on its
// left. Moving the car from 10 to 40 away makes it four times as far and must leave a quarter of
// the loudness, within a tenth of that value.
TEST_F(AudioTest, AFollowedSoundComesFromItsSideAndFadesWithDistance) {
    Make<AudioListener>()->GetTransform().SetAngles({0, 90, 0});
    Transform& car = CreateObject("Car")->GetTransform();
    car.SetPosition({0, 0, -10});
    Sound().Play("police", {.follow = car});
    const Heard near = ListenFor(3s);
    EXPECT_GT(near.right, 3 * near.left);

    car.SetPosition({0, 0, 40});
    const Heard far = ListenFor(3s);
    EXPECT_GT(far.left, 3 * far.right);
    EXPECT_NEAR(far.left, near.right / 4, near.right / 40);
}

TEST_F(AudioTest, UnknownNamesAreFaults) {
    EXPECT_FALSE(Sound().Play("Kazoo"));
    Sound().Music().Start("Polka");
    EXPECT_THAT(TakeFaults(),
                testing::ElementsAre(testing::HasSubstr("Kazoo"), testing::HasSubstr("Polka")));
}

}  // namespace
}  // namespace kerbside
