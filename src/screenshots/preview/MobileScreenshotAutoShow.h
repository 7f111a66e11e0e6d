#pragma once

#include <vector>

#include "engine/math/Colour.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "screenshots/capture/ScreenshotData.h"

namespace kerbside {

class CanvasGroup;
class Image;
class MobileScreenshotBrowerButton;
class MobileScreenshotElement;
class RectTransform;

/// The preview of a new screenshot. Kept, the picture flies into the gallery button; discarded, it
/// slides away and its file is deleted. All its seconds are real ones.
class MobileScreenshotAutoShow : public Component {
public:
    bool enableAutoShow = true;
    bool setTimeScale = true;  ///< Game time stands still while it shows.
    bool autoHide = false;     ///< It has no buttons, and keeps the screenshot after a while.
    /// `autoHide` waits twice this; a discarded picture takes half of it, the dimmer a quarter.
    float autoHideShowDuration = 2;
    float hideTweenDuration = 0.5f;  ///< Of the whole panel's fade, with `autoHide`.
    float delayShow = -1;

    Ref<MobileScreenshotElement> showElement;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> bgMask;
    std::vector<Ref<SceneObject>> buttons;

    Ref<RectTransform> animationRoot;  ///< The picture's frame.
    Ref<RectTransform> animationHidePosition;
    Ref<RectTransform> animationSaveInitPosition;  ///< Where the frame shrinks to before it flies.
    Ref<MobileScreenshotBrowerButton> browerButton;  ///< By default the one that started last.
    Ref<RectTransform> animationSavePosition;        ///< Where it flies without an active button.
    float maxAnimationLocalScale = 0.25f;
    /// Of the shrinking, of the flight's first turn, and of the whole flight.
    Vec3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};
    /// Degrees turned while shrinking, then early and late in the flight.
    Vec3 saveAnimationRotationValueVector{20, -45, -405};
    Ease saveMoveTweenType = Ease::Linear;

    static void Describe(TypeInfo<MobileScreenshotAutoShow>& type);

    void OnStart() override;
    void OnFrame() override;
    void Reset();

    /// False when the preview is switched off or there is no screenshot.
    bool ShowWithCheck(const SharedScreenshot& data);
    /// Without a tween it closes at once, lets time run and allows the next capture.
    void Hide(bool withoutTween);

    void SaveCurrentScreenshot() { BeginSaveAnimation(); }
    void DiscardCurrentScreenshot();

    void BeginSaveAnimation();
    void BeginHideAnimation(bool saveFlag);
    void HideBgAndButtons();
    /// Closes, and puts everything back for the next screenshot.
    void EndAnimation(bool addElementFlag);

private:
    void RunAutoHide();
    void ShowButtons(bool shown);

    float intervalLeft = 0;
    Vec3 initLocalPosition{};
    Vec3 initLocalScale{};
    Colour initBgMaskColor;
};

}  // namespace kerbside
