/*
 * Drives the shipped screenshot gallery through stored files and page steps, and checks which
 * photo is shown and how many are decoded. Tests that need photos store them before Open(), which
 * shows the manager and then runs one frame, as nothing is decoded until a frame has run. Photos
 * are one pixel high and as wide as their number, so Shown() can identify one from its texture
 * alone.
 */
#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screenshots/ScreenshotFixture.h"
#include "screenshots/gallery/MobileScreenshotElement.h"
#include "screenshots/gallery/MobileScreenshotScrollView.h"

namespace kerbside {
namespace {

class Gallery : public ScreenshotFixture {
protected:
    /// Each is told apart by its width, which is its number; the highest is the newest.
    void StorePhotos(int count) {
        for (int number = 1; number <= count; ++number) {
            Store(fmt::format("{:03}.png", number), EncodePng(Bitmap(number, 1)));
        }
    }

    void Open() {
        manager->Show(0);
        RunFrames();
    }

    void Step(int pages) {
        gallery->PageStep(pages);
        Run(0.3s);
    }

    /// The number of the photo in the middle of the screen; 0 for a page without a picture.
    int Shown() const {
        for (const Ref<MobileScreenshotElement>& page : gallery->screenshotElementList) {
            if (!page->ShowedFlag()) continue;
            return page->image->sprite ? page->image->sprite->texture->Width() : 0;
        }
        // No page is flagged as shown, which must not be mistaken for an empty page (0).
        return -1;
    }

    int Decoded() const {
        return std::ranges::count_if(manager->dataList,
                                     [](const auto& data) { return data->tex != nullptr; });
    }

    // The base constructor has already set `manager` when this initialiser runs.
    Ref<MobileScreenshotScrollView> gallery = manager->scrollViewCanvas;
};

TEST_F(Gallery, OnlyPicturesNearTheShownPageAreDecoded) {
    StorePhotos(200);
    // Far from the pages shown, so that reading any of them would be logged.
    for (int number = 20; number <= 180; ++number) Store(fmt::format("{:03}.png", number), "?");
    manager->Show(0);
    EXPECT_EQ(Decoded(), 0);
    RunFrames();
    EXPECT_EQ(Decoded(), 5);
    EXPECT_EQ(gallery->pageIndexText->text, "001 / 200");

    // Stepping back from photo 200 wraps round to 001, so step 1 shows photo 1 and step 10 shows
    // photo 10, well short of the unreadable 020.
    for (int step = 1; step <= 10; ++step) {
        Step(-1);
        ASSERT_EQ(Shown(), step);
        ASSERT_LE(Decoded(), 7);
    }
    EXPECT_EQ(CountLogged("cannot be read as a picture"), 0);
}

TEST_F(Gallery, LapAfterLapShowsTheRightPhotoAndDecodesItOnce) {
    StorePhotos(9);
    Open();
    for (int page = 1; page <= 100; ++page) {
        // Fetched before the step, so that the comparison below fails if the neighbour is decoded
        // a second time.
        const Asset<Sprite> next = gallery->Data(page)->sprite;
        Step(1);
        // Photo 9 is shown first: page 1 gives 8, page 8 gives 1, and page 9 is back at 9.
        ASSERT_EQ(Shown(), 9 - page % 9);
        ASSERT_EQ(gallery->currentElement()->image->sprite, next);
        ASSERT_LE(gallery->CurrentDataIndex(), 9 * gallery->loopClampCount);
    }
}

TEST_F(Gallery, FilesThatAreNoPicturesAreEmptyPages) {
    StorePhotos(1);
    Store("notes.txt", "shopping list");
    // 40 bytes hold the PNG signature and header (8 + 25) but none of the pixel data.
    Store("cut short.png", EncodePng(Bitmap(64, 64)).substr(0, 40));
    Open();

    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(gallery->loadingFlag->LocalScale(), Vec3(1));
    Step(2);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(gallery->loadingFlag->LocalScale(), Vec3(0));
    // Open() and Step() run 1 + 18 frames, so a message in every frame would pass 12.
    EXPECT_LT(CountLogged("cannot be read as a picture"), 12) << "not again in every frame";
}

TEST_F(Gallery, FollowsTheFolderEvenWhenTheCountStaysTheSame) {
    StorePhotos(2);
    Open();
    manager->Hide();
    // One file goes and one comes, so the count is 2 both times and cannot reveal the change.
    std::filesystem::remove(PathOf("002.png"));
    Store("077.png", EncodePng(Bitmap(77, 1)));
    Open();
    EXPECT_EQ(Shown(), 77);

    manager->ClearAllScreenshots();
    RunFrames();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(gallery->pageIndexText->text, "0 / 0");
    EXPECT_TRUE(gallery->emptyListTip->IsActive());
}

TEST_F(Gallery, WithoutLoopingTheButtonsStopAtTheEnds) {
    gallery->loop = false;
    StorePhotos(2);
    Open();
    EXPECT_FALSE(gallery->leftButton->interactable);
    EXPECT_TRUE(gallery->rightButton->interactable);
    Step(1);
    EXPECT_TRUE(gallery->leftButton->interactable);
    EXPECT_FALSE(gallery->rightButton->interactable);
}

TEST_F(Gallery, ThePictureLimitIsMadeOddAndBoundsThePool) {
    // Even limits go up by one (4 to 5, 2 to 3) and 7 stays. The side count of 2 drops to 1 in a
    // pool of 5, and 1 drops to 0 in a pool of 3.
    for (const auto& [limit, side, oddLimit, boundSide] :
         {std::array{4, 2, 5, 1}, std::array{2, 1, 3, 0}, std::array{7, 1, 7, 1}}) {
        gallery->preLoadDataLimit = limit;
        gallery->preLoadCountInSidee = side;
        gallery->Init();
        EXPECT_EQ(gallery->preLoadDataLimit, oddLimit);
        EXPECT_EQ(gallery->preLoadCountInSidee, boundSide);
    }
}

}  // namespace
}  // namespace kerbside
