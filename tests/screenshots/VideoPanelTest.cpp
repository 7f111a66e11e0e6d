/*
 * Plays generated clips through the demo video panel, from finding them in the cache folder to
 * pausing and starting again. The files must be there before the scene loads, and waits go through
 * WatchUntil(), which slows the simulated frames while a player is buffering.
 */
#include <thread>

#include "engine/base/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "promotion/resources/PromotCache.h"
#include "screenshots/diagnostics/MedaiPlayerTestDemo.h"
#include "support/GameTest.h"
#include "support/TestClip.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

class VideoPanel : public GameTest {
protected:
    /// The decoder works on the real clock, so frames must not race ahead of it.
    [[nodiscard]] bool WatchUntil(const std::function<bool()>& condition) {
        return RunUntil([&] {
            if (VideoPlayer::AnyBuffering()) std::this_thread::sleep_for(10ms);
            return condition();
        });
    }
};

TEST_F(VideoPanel, FindsTheCachedVideosAndPlaysTheChosenOne) {
    // The extension counts in either case; "mp4" is a bare name without one and is left out like
    // the text file.
    for (const char* name : {"a.MP4", "b.mp4", "c.txt", "mp4"}) {
        ASSERT_TRUE(files::Write(PromotCache::GetCacheFullPath(name), TestClip{}.Encode()));
    }
    LoadScene("workshop/Cinema");
    RunFrames();
    const auto panel = FindComponent<MedaiPlayerTestDemo>();
    EXPECT_THAT(panel->videoFiles, testing::ElementsAre("a.MP4", "b.mp4"));

    panel->buttons[1]->onClick.Raise();
    ASSERT_TRUE(WatchUntil([&] { return panel->scrMedia->CurrentFrame() >= 10; }));
    EXPECT_THAT(panel->scrMedia->file, HasSubstr("cachePromot/b.mp4"));
    // Paused at frame 10 or later, so that a current frame below 10 after Play() proves a start
    // from the beginning.
    panel->Pause();
    RunFrames();
    EXPECT_THAT(panel->stateInfoText->text, HasSubstr("(320 , 180) -> texture size 320.180"));
    EXPECT_THAT(panel->stateInfoText->text, HasSubstr("isPlaying False-> isPaused True"));

    panel->Play();
    ASSERT_TRUE(WatchUntil([&] { return panel->scrMedia->IsPlaying(); }));
    EXPECT_LT(panel->scrMedia->CurrentFrame(), 10);
}

}  // namespace
}  // namespace kerbside
