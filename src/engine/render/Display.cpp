/*
 * Composes frames from the run's Stage and hands them to a painter, either for the window or for a
 * picture. Everything graphical lives in one Device, which OpenWindow makes with a window and
 * GetDevice makes without one when first needed. Compose refills the same lists each time, so a
 * frame has to be painted before the next is composed.
 */
#include "engine/render/Display.h"

#include "engine/base/PerRun.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/FramePainter.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

class Display::Device {
public:
    Device() : window(Window::Offscreen{}) {}
    explicit Device(const std::string& title)
        : window(title, Screen::Width(), Screen::Height()), onScreen(true) {}

    /// Valid until the next one is composed.
    FramePainter::Frame Compose(const Display& display) {
        Stage& stage = PerRun<Stage>();
        cameras = stage.CamerasByDepth();
        overlay.Clear();
        if (display.drawInterface) display.drawInterface(overlay);
        for (OverlayDrawer* drawer : stage.overlayDrawers) drawer->OnOverlay(overlay);
        if (display.drawFront) display.drawFront(overlay);
        return {{Screen::Width(), Screen::Height()}, cameras, &overlay};
    }

    // Stands before the painter, so that the graphics context exists before the painter is made
    // and outlives it.
    Window window;
    const bool onScreen = false;
    FramePainter painter;

private:
    std::vector<const Camera*> cameras;
    Overlay overlay;
};

// Defined here because the header only declares Device, and the unique_ptr needs the whole type to
// delete it.
Display::Display() = default;
Display::~Display() = default;

void Display::OpenWindow(const std::string& title) {
    device = std::make_unique<Device>(title);
}

std::vector<WindowEvent> Display::TakeEvents() {
    if (!device || !device->onScreen) return {};
    return device->window.TakeEvents();
}

void Display::Present() {
    if (device && device->onScreen) {
        device->painter.PaintWindow(device->Compose(*this), [this] { device->window.Present(); });
    } else if (drawsUnseenFrames) {
        GetDevice().painter.PaintUnseen(GetDevice().Compose(*this));
    }
}

Bitmap Display::Capture() {
    return GetDevice().painter.PaintPicture(GetDevice().Compose(*this));
}

Bitmap Display::Capture(const std::vector<Ref<Camera>>& cameras, int width, int height) {
    // Comes before GetDevice, so an empty request does not start a graphics driver.
    if (width <= 0 || height <= 0) return {};

    std::vector<const Camera*> living;
    for (const Ref<Camera>& camera : cameras) {
        if (camera) living.push_back(camera.Get());
    }
    return GetDevice().painter.PaintPicture(
        {.size = {width, height}, .cameras = living, .redirectCameras = true});
}

FrameCost Display::Cost() const {
    return device ? device->painter.Cost() : FrameCost{};
}

int Display::ResourceCount() {
    return liveGlObjects;
}

// The first call without a window opens an offscreen context, and throws if that is not possible.
Display::Device& Display::GetDevice() {
    if (!device) device = std::make_unique<Device>();
    return *device;
}

}  // namespace kerbside
