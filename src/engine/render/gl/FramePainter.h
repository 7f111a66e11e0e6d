#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/render/gl/OverlayPainter.h"
#include "engine/render/gl/ScenePainter.h"

namespace kerbside {

class Camera;

/// Draws whole frames with the GL context that is current for as long as it lives.
class FramePainter {
public:
    struct Frame {
        PixelSize size;
        std::span<const Camera* const> cameras;  ///< In the order they draw.
        const Overlay* overlay = nullptr;
        bool redirectCameras = false;  ///< Draws even those with a render texture into the frame.
    };

    FramePainter();

    /// Into the window's back buffer, as finely as the hardware has time for. The frame is shown
    /// by `show`, which is called as the next frame starts to draw: until then the rasteriser can
    /// go on with it while the game works out the next.
    void PaintWindow(const Frame& frame, std::function<void()> show);
    /// As for the window, but out of sight. The work is waited for where the window's frame would
    /// be shown.
    void PaintUnseen(const Frame& frame);
    /// At the best quality.
    Bitmap PaintPicture(const Frame& frame);

    FrameCost Cost() const { return cost; }

private:
    struct Target {
        GLuint framebuffer = 0;
        PixelSize size;
        bool cleared = false;  ///< By an earlier camera of this frame.
    };

    /// Shows the frame painted before, once. Nothing may be drawn into the window until then.
    void ShowEarlierFrame();
    const Surface& PaintSmoothed(const Frame& frame);
    void Paint(const Frame& frame, GLuint target, bool fine);
    void PaintCamera(const Camera& camera, const Target& target, const ShadowMap& shadows);
    /// Without a graphics card, once pictures have stopped for a while.
    void LetPictureTargetsGo();

    const bool software;
    FrameCost cost;
    TextureStore textures;
    ScenePainter scenePainter;
    OverlayPainter overlayPainter;
    DrawList list;
    std::optional<ShadowMap> quickShadows, fineShadows;
    std::optional<Surface> smoothed, plain;
    std::function<void()> showEarlierFrame;
    int framesSincePicture = 0;
};

}  // namespace kerbside
