#include "screenshots/diagnostics/MobileScreenshotDemo.h"

#include <fmt/core.h>

#include "engine/base/Calendar.h"
#include "engine/base/Quit.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screenshots/capture/MobileScreenshotManager.h"

namespace kerbside {

void MobileScreenshotDemo::Describe(TypeInfo<MobileScreenshotDemo>& type) {
    using Self = MobileScreenshotDemo;
    type.Field("screenshotSingleCameraButton", &Self::screenshotSingleCameraButton)
        .Field("screenshotCameraListButton", &Self::screenshotCameraListButton)
        .Field("screenshotUIButton", &Self::screenshotUIButton)
        .Field("cameraList", &Self::cameraList)
        .Field("timeText", &Self::timeText)
        .Method("GetScreenshot", &Self::GetScreenshot)
        .Method("GetScreenshotWithSingleCamera", &Self::GetScreenshotWithSingleCamera)
        .Method("GetScreenshotWithCameraList", &Self::GetScreenshotWithCameraList)
        .Method("ClearAllScreenshots", &Self::ClearAllScreenshots);
}

void MobileScreenshotDemo::OnFrame() {
    if (timeText) {
        const DateTime now = Calendar::Local();
        const auto milliseconds = Calendar::Now().time_since_epoch().count() % 1000;
        timeText->text =
            fmt::format("{:02}:{:02}:{:02}  {:03}", now.hour, now.minute, now.second, milliseconds);
    }
    if (Input::BackReleased()) Quit();
}

void MobileScreenshotDemo::GetScreenshot() {
    MobileScreenshotManager::Instance()->GetScreenshot(screenshotUIButton, nullptr);
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
    if (index < 0 || index >= std::ssize(cameraList)) return;
    MobileScreenshotManager::Instance()->GetScreenshot(cameraList[index],
                                                       screenshotSingleCameraButton);
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
    MobileScreenshotManager::Instance()->GetScreenshot(cameraList, screenshotCameraListButton);
}

void MobileScreenshotDemo::ClearAllScreenshots() {
    MobileScreenshotManager::Instance()->ClearAllScreenshots();
}

}  // namespace kerbside
