#pragma once

#include "engine/math/Colour.h"
#include "engine/scene/Component.h"
#include "screenshots/capture/ScreenshotData.h"

namespace kerbside {

class Image;
class MobileScreenshotScrollView;

/// Shows one screenshot, as a page of the gallery or in the preview.
class MobileScreenshotElement : public Component {
public:
    Ref<Image> image;  ///< By default its own.
    Ref<MobileScreenshotScrollView> scrollView;
    Colour emptyColor{0.5f, 0.5f, 0.5f, 1};

    SharedScreenshot data;

    static void Describe(TypeInfo<MobileScreenshotElement>& type);

    void OnCreate() override;
    void Reset();

    /// Costs nothing when it shows that record already, or has tried to.
    void Load(const SharedScreenshot& targetData);
    void ReLoad();
    /// Takes the picture away, but keeps the record.
    void Clear();

    float Width() const;
    /// Along the strip.
    float Position() const;
    void SetPosition(float x);
    /// Whether it covers the spot of the gallery's shown page.
    bool ShowedFlag() const;
};

}  // namespace kerbside
