#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace kerbside {

class RectTransform;
class Text;

/// The button that opens the gallery. Its badge counts the screenshots kept since the gallery was
/// last open, across runs.
class MobileScreenshotBrowerButton : public Component {
public:
    Ref<Transform> dotFlag;  ///< Scaled to nothing while the count is 0.
    Ref<Text> targetElementCountText;
    Ref<RectTransform> rootTransform;  ///< Where kept screenshots fly; by default its own.

    static void Describe(TypeInfo<MobileScreenshotBrowerButton>& type);

    /// The one that started last, or none.
    static Ref<MobileScreenshotBrowerButton> Instance() { return _instance; }

    void OnStart() override;
    void Reset();

    // These two touch only the stored count.
    static int GetElementCount();
    static void SetElementCount(int count);

    static void FreshElementCount(int count);
    static void AddElementCount(int count);
    static void ClearElementCount() { FreshElementCount(0); }
    /// Brings this button's badge up to date.
    void FreshElementCount(bool withoutTween);

    void ShowScreenshotBrowser();
    /// At the newest screenshot that the badge does not count.
    void ShowScreenshotBrowserWithIndex();

private:
    static inline Ref<MobileScreenshotBrowerButton> _instance;
    static inline RunLocal<int> elementCount;
};

}  // namespace kerbside
