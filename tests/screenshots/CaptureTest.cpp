/*
 * Takes screenshots through the manager and reads the written files back, checking their pixels,
 * names, format and place on disk. It also covers what surrounds a capture: the preview that stops
 * time, failed writes, clearing, and the scene helper that hides objects for a frame. A preview
 * still on show makes the next capture return null, so tests that take several have to hide it or
 * turn it off.
 */
#include "core/TimeManager.h"
#include "engine/base/Calendar.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "screenshots/ScreenshotFixture.h"
#include "screenshots/capture/Screenshot.h"
#include "screenshots/preview/MobileScreenshotAutoShow.h"
#include "screenshots/preview/MobileScreenshotBrowerButton.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Capturing = ScreenshotFixture;

Bitmap ReadPicture(const std::string& path) {
    return DecodeImage(files::Read(path).value()).value();
}

// Leaves out alpha and turns the bytes into floats, so that colours can be compared with a
// tolerance, which the lossy JPEG needs.
Vec3 Rgb(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b};
}

TEST_F(Capturing, TheFileIsUprightStampedAndFittedToTheWindowAsItIsNow) {
    const auto camera = Spawn("components: {Camera: {backgroundColour: '#0000FF'}}");
    Spawn(R"(
        template: UI/Canvas
        children: [{name: Top, rect: {anchor: [0, 0.5, 1, 1], size: 0}, components: {Image: {colour: "#FF0000"}}}]
    )");
    // Resized after the scene is built, so a size remembered from before would show. The picture
    // is 0.8 of the window: 2340 by 1080 becomes 1872 by 864.
    Screen::Resize(2340, 1080);
    const Vec3 red(255, 0, 0);
    const Vec3 blue(0, 0, 255);

    const Bitmap screen = ReadPicture(Capture()->path);
    ASSERT_EQ(Vec2(screen.Width(), screen.Height()), Vec2(1872, 864));
    // Rows count from the bottom: 824 of 864 lies in the red upper half and 40 in the blue lower
    // one. An upside-down picture would swap them.
    EXPECT_THAT(Rgb(screen.At(120, 824)), IsNear(red, 4));
    EXPECT_THAT(Rgb(screen.At(120, 40)), IsNear(blue, 4));
    const Pixel logo = manager->screenshotLogo->Pixels().At(108, 40);
    // A partly clear pixel would be mixed with the blue behind it and could not be compared.
    ASSERT_EQ(logo.a, 255);
    EXPECT_THAT(Rgb(screen.At(1872 - 108, 40)), IsNear(Rgb(logo), 8));

    EXPECT_EQ(manager->GetScreenshot(camera->GetComponent<Camera>(), nullptr), nullptr);
    manager->screenshotAutoShow->Hide(true);
    const auto view = manager->GetScreenshot(camera->GetComponent<Camera>(), nullptr);
    // Given a camera, the capture leaves out the canvas, so the upper half is blue too.
    EXPECT_THAT(Rgb(ReadPicture(view->path).At(120, 824)), IsNear(blue, 4));
}

TEST_F(Capturing, CapturesOfOneSecondAreAllKeptNewestFirst) {
    manager->screenshotAutoShow->enableAutoShow = false;
    // The clock is set to 09:00:05 on 1 March 2027, so both captures get the same stamp and the
    // second needs a suffix.
    Calendar::Set(std::chrono::sys_days(2027y / 3 / 1) + 9h + 5s);
    const SharedScreenshot first = Capture();
    const SharedScreenshot second = Capture();

    EXPECT_EQ(first->shotFileName(), "20270301090005.jpg");
    EXPECT_EQ(second->shotFileName(), "20270301090005_02.jpg");
    EXPECT_THAT(manager->LoadScreenshotPaths(), ElementsAre(second->path, first->path));
}

TEST_F(Capturing, TheFormatFollowsTheExtension) {
    const auto picture = TextureUtility::CreateColorTexture(colours::red, 8, 8);
    const auto bytesAt = [&](const std::string& path) {
        return files::Read(manager->TextureToFile(picture, path)->path).value();
    };
    // A JPEG starts with FF D8. The png in the folder's name must not count, and the capitals of
    // JPG lead to a PNG.
    EXPECT_THAT(bytesAt(PathOf("png/a.jpg")), testing::StartsWith("\xFF\xD8"));
    EXPECT_THAT(bytesAt(manager->GetFullFileName("JPG")), testing::StartsWith("\x89PNG"));
}

TEST_F(Capturing, AFailedWriteIsLoggedLeavesNothingAndLetsTheGameGoOn) {
    const auto picture = TextureUtility::CreateColorTexture(colours::red, 8, 8);
    // A folder of the same name makes the write fail, and it must not be listed as a screenshot.
    fs::create_directory(PathOf("taken.jpg"));
    EXPECT_EQ(manager->TextureToFile(picture, PathOf("taken.jpg"))->path, "");
    EXPECT_THAT(manager->LoadScreenshotPaths(), testing::IsEmpty());

    fs::remove_all(PathOf(""));
    // Now a file stands where the folder has to be, so the folder cannot be made again. Once the
    // file is gone, the next capture works without a restart.
    ASSERT_TRUE(files::Write(launch.folders.data / "Kerbside", "in the way"));
    EXPECT_EQ(Capture()->path, "");
    EXPECT_EQ(CountLogged("cannot be written"), 2);
    EXPECT_EQ(TimeManager::Scale(), 1);

    fs::remove(launch.folders.data / "Kerbside");
    EXPECT_NE(Capture()->path, "");
}

TEST_F(Capturing, BesideTheSaveOnlyScreenshotsAreListedAndCleared) {
    // Here the file is in the way before the first capture, so screenshots go straight into the
    // data folder, next to the save. Clearing must then pick out its own files.
    ASSERT_TRUE(files::Write(launch.folders.data / "Kerbside", "in the way"));
    Preferences::SetInt("coins", 7);
    Store("avatar.png", "not ours");
    const SharedScreenshot shot = Capture();
    EXPECT_EQ(fs::path(shot->path).parent_path(), launch.folders.data);
    EXPECT_THAT(manager->LoadScreenshotPaths(), ElementsAre(shot->path));

    manager->ClearAllScreenshots();
    Restart();

    EXPECT_FALSE(fs::exists(shot->path));
    EXPECT_TRUE(fs::exists(PathOf("avatar.png")));
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
}

TEST_F(Capturing, AnAutoHidingPreviewKeepsTheScreenshotByItself) {
    MobileScreenshotBrowerButton::SetElementCount(4);
    const Ref<MobileScreenshotAutoShow> preview = manager->screenshotAutoShow;
    preview->autoHide = true;
    preview->delayShow = 0.5f;
    const SharedScreenshot shot = Capture();

    Run(0.4s);
    EXPECT_FALSE(preview->IsRunning());
    // At 4.8 seconds the preview still shows and holds time at 0; by 5.2 it has gone and time runs
    // again. Its own timing must therefore not depend on the scale.
    Run(4.4s);
    EXPECT_TRUE(preview->IsRunning());
    EXPECT_EQ(TimeManager::Scale(), 0);
    Run(0.4s);
    EXPECT_FALSE(preview->IsRunning());
    EXPECT_EQ(TimeManager::Scale(), 1);
    Run(1s);
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 5);
    EXPECT_TRUE(fs::exists(shot->path));
}

TEST_F(Capturing, TheSceneHelperHidesObjectsForOneFrameAndHasNoTwin) {
    const auto helper = Make<Screenshot>();
    const auto twin = Make<Screenshot>();
    const auto shown = CreateObject("Shown");
    const auto hidden = CreateObject("Hidden");
    const auto doomed = CreateObject("Doomed");
    hidden->SetActive(false);
    // Holds an object soon destroyed, an empty entry and one already inactive, which must stay
    // inactive afterwards.
    helper->disableGameObject = {doomed, shown, nullptr, hidden};

    helper->GetScreenShot();
    // The second call finds the objects already hidden and must not take that for their state to
    // return to, or Shown would never come back.
    helper->GetScreenShot();
    DestroyNow(doomed);
    EXPECT_FALSE(shown->IsActive());
    RunFrames();

    EXPECT_TRUE(shown->IsActive());
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_FALSE(twin);
    EXPECT_EQ(Screenshot::instance, helper);
}

}  // namespace
}  // namespace kerbside
