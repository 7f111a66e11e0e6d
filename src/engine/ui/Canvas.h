#pragma once

#include <functional>

#include "engine/ui/UiElement.h"

namespace kerbside {

class CanvasScaler;
class Graphic;
class Overlay;

/// The root of a screen. Wherever it hangs, its rectangle covers the window, so that world units
/// below it are pixels.
class Canvas : public Component {
public:
    int sortOrder = 0;     ///< Higher is on top; among equals, the one enabled later.
    bool inFront = false;  ///< Drawn over the fades between scenes too. It needs a high sort order.

    static void Describe(TypeInfo<Canvas>& type);

    void OnEnable() override;
    void OnLateFrame() override { FitToScreen(); }
    void OnDisable() override;

    /// Pixels to one of its units.
    float ScaleFactor() const;

    static void FitAllToScreen();

    /// Visits every enabled graphic of every canvas in drawing order, except those scaled to
    /// nothing. The visitor must leave the hierarchy as it is.
    using Visitor = std::function<void(Graphic&, const Appearance&)>;
    static void VisitGraphics(const Visitor& visit);

    // All but those in front, and those in front.
    static void DrawAll(Overlay& overlay) { Draw(overlay, false); }
    static void DrawFront(Overlay& overlay) { Draw(overlay, true); }

private:
    static void Draw(Overlay& overlay, bool front);

    void FitToScreen();
    void Visit(Transform& node, Appearance appearance, const Visitor& visit) const;

    // What the last fit was for. It is done twice a frame, and while the window, the scale and
    // the rectangle's pose are all unchanged, doing it again would change nothing.
    Vec2 fittedScreen;
    float fittedFactor = 0;  ///< No canvas has a factor of 0, so the first fit is always done.
    uint32_t fittedPose = 0;
    // The scaler is looked up again only once something was added, removed or switched on or off:
    // the fit asks for it twice a frame.
    mutable Ref<CanvasScaler> scaler;
    mutable uint64_t scalerStructure = ~uint64_t{0};
};

}  // namespace kerbside
