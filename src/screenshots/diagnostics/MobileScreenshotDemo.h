#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class Camera;
class Text;

/// A test panel with a button for each way of capturing, and a clock that shows which moment a
/// capture caught. The back key quits.
class MobileScreenshotDemo : public Component {
public:
    Ref<Button> screenshotSingleCameraButton;
    Ref<Button> screenshotCameraListButton;
    Ref<Button> screenshotUIButton;
    std::vector<Ref<Camera>> cameraList;
    Ref<Text> timeText;

    static void Describe(TypeInfo<MobileScreenshotDemo>& type);

    void OnFrame() override;

    void GetScreenshot();
    /// An index outside the list does nothing.
    void GetScreenshotWithSingleCamera(int index);
    void GetScreenshotWithCameraList();
    void ClearAllScreenshots();
};

}  // namespace kerbside
