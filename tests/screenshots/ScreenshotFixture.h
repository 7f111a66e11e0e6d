/*
 * Gives screenshot tests the manager, a way to put files into its folder and a way to take a
 * picture.
 */
#pragma once

#include "engine/base/Files.h"
#include "engine/render/Screen.h"
#include "screenshots/capture/MobileScreenshotManager.h"
#include "support/GameTest.h"

namespace kerbside {

/// The shipped manager on a small screen.
class ScreenshotFixture : public GameTest {
protected:
    ScreenshotFixture() {
        Screen::Resize(480, 320);
        manager = MobileScreenshotManager::Instance();
    }

    static std::string PathOf(const std::string& name) {
        return MobileScreenshotManager::GetScreenshotFolder() + name;
    }

    // A failed write marks the test as failed, but ASSERT_TRUE leaves just this function and the
    // test goes on.
    static void Store(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(files::Write(PathOf(name), bytes));
    }

    /// The whole screen.
    SharedScreenshot Capture() {
        // Filled by the callback during the frame below; otherwise the default value is returned.
        SharedScreenshot result;
        manager->GetScreenshot(nullptr, [&](const SharedScreenshot& data) { result = data; });
        RunFrames();
        return result;
    }

    Ref<MobileScreenshotManager> manager;
};

}  // namespace kerbside
