/*
 * Plays generated clips through a VideoPlayer and checks timing, picture, sound, looping and the
 * handling of files that it must refuse or that are damaged. A test writes its bytes with Save,
 * hands the path to Open and lets engine frames pass in Watch, because preparation goes on after
 * Play returns. A listener set up by the fixture counts the finished passes.
 */
#include <random>
#include <thread>

#include <sys/stat.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/Time.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoStream.h"
#include "support/EngineTest.h"
#include "support/TestClip.h"

namespace kerbside {
namespace {

class Video : public EngineTest {
protected:
    Video() {
        player->onEnded.Listen(player, [this] { ++passes; });
    }

    std::string Save(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(files::Write(folder.Path() / name, bytes));
        return folder.Path() / name;
    }

    void Open(const std::string& file) {
        player->Stop();
        player->file = file;
        player->Play();
    }

    /// Counts only the frames in which the decoder has kept up.
    void Watch(Duration time) {
        for (int frame = 0; frame < time.count() * framesPerSecond; ++frame) {
            // At least one frame runs for each count. While a player is buffering, the loop sleeps
            // and runs another frame that is not counted, so a slow machine does not shift the
            // expected frame numbers.
            for (RunFrames(); VideoPlayer::AnyBuffering(); RunFrames()) {
                std::this_thread::sleep_for(1ms);
            }
        }
    }

    TemporaryFolder folder;
    Ref<VideoPlayer> player = Spawn("components: {AudioSource: {}, VideoPlayer: {speaker: .}}")
                                  ->GetComponent<VideoPlayer>();
    int passes = 0;
};

TEST_F(Video, PlaysUprightAndWithSoundInRealTimeAndKeepsItsLastPicture) {
    // With the scale at zero, playback advances only if it does not follow game time.
    Time::SetScale(0);
    Open(Save("clip.mp4", TestClip().Encode()));
    EXPECT_FALSE(player->IsPlaying());
    Watch(0.5s);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->speaker->IsPlaying());
    // Half a second at 25 frames a second is 12.5 frames.
    EXPECT_NEAR(player->CurrentFrame(), 12, 1);
    EXPECT_EQ(player->FrameCount(), 25);
    const Bitmap& picture = player->GetTexture()->Pixels();
    // Rows count from the bottom, so the sky has the larger y.
    EXPECT_GT(picture.At(10, 170).b, 200) << "the sky";
    EXPECT_LT(picture.At(10, 10).b, 120) << "the ground";
    EXPECT_GT(picture.At(160, 80).r, 200) << "the ball";

    player->Pause();
    Watch(2s);
    EXPECT_NEAR(player->CurrentFrame(), 12, 1);
    EXPECT_FALSE(player->speaker->IsPlaying());

    player->Play();
    Watch(1s);
    EXPECT_EQ(passes, 1);
    // About 13 frames were left after the pause, some half a second, so the clip has ended and
    // rests on the last of its 25 frames, index 24.
    EXPECT_EQ(player->CurrentFrame(), 24);
    EXPECT_TRUE(player->IsPrepared() && !player->IsPlaying());
}

TEST_F(Video, ItsSoundKeepsItsPitchAndLoudness) {
    VideoStream stream(Save("clip.mp4", TestClip().Encode()));
    while (stream.IsBehind()) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(stream.TakeSound(0));
    EXPECT_FALSE(stream.TakeSound(0.05));
    const std::vector<int16_t> samples = stream.TakeSound(0.2).value().samples;

    int waves = 0;
    // Samples of two channels alternate. Stepping by 2 stays in the first, where each rise from
    // below zero counts as one wave.
    for (size_t i = 2; i < samples.size(); i += 2) waves += samples[i - 2] < 0 && samples[i] >= 0;
    const double seconds = samples.size() / 2.0 / VideoSound::sampleRate;
    EXPECT_NEAR(waves / seconds, TestClip::hertz, 10);
    EXPECT_GT(std::ranges::max(samples), 5000);
}

TEST_F(Video, LoopsAtItsSpeedAndScalesALargePictureDown) {
    player->loop = true;
    player->speed = 2;
    Open(Save("clip.mp4", TestClip{.frames = 10, .width = 1920, .height = 1080}.Encode()));
    Watch(0.8s);
    // Ten frames last 0.4 s, or 0.2 s at double speed. By 0.8 s three passes have been reported
    // and the end of the fourth is still to come.
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(player->Width(), 1920);
    EXPECT_EQ(player->GetTexture()->Width(), 1280);
}

TEST_F(Video, PlaysNothingButTheOneLocalFile) {
    const std::string clip = TestClip().Encode();
    const std::string sound = Save("sound.mp4", clip);
    const std::string pipe = folder.Path() / "pipe.mp4";
    // Nothing writes to this pipe, so a plain blocking open for reading would hang.
    mkfifo(pipe.c_str(), 0600);
    const std::string refused[] = {
        Save("list.mp4", "ffconcat version 1.0\nfile sound.mp4\n"),
        Save("list.m3u8",
             "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + sound + "\n#EXT-X-ENDLIST\n"),
        "concat:" + sound,
        "file://" + sound,
        pipe,
        Save("empty.mp4", ""),
        Save("half.mp4", clip.substr(0, clip.size() / 2)),
        Save("huge.mp4", TestClip{.frames = 1, .width = 4096, .height = 4096}.Encode()),
    };
    player->loop = true;
    for (const std::string& file : refused) {
        Open(file);
        Watch(0.1s);
        EXPECT_FALSE(player->IsPrepared()) << file;
    }
    EXPECT_EQ(passes, 0);
}

TEST_F(Video, ADamagedFileComesToAnEnd) {
    const std::string clip = TestClip{.frames = 5}.Encode();
    // The fixed seed gives the same damage in every run.
    std::mt19937 random(7);
    player->speed = 20;
    for (int attempt = 0; attempt < 60; ++attempt) {
        std::string damaged = clip;
        for (int i = 0; i < 20; ++i) damaged[random() % clip.size()] = static_cast<char>(random());
        Open(Save("damaged.mp4", damaged));
        Watch(2s);
        EXPECT_FALSE(player->IsPlaying()) << attempt;
    }
    // More than 10 of the 60 files must still reach an end that is reported, so refusing them all
    // would fail here.
    EXPECT_GT(passes, 10);
}

}  // namespace
}  // namespace kerbside
