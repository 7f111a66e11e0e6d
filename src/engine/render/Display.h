#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/image/Bitmap.h"
#include "engine/platform/WindowEvent.h"
#include "engine/render/FrameCost.h"

namespace kerbside {

class Camera;
class Overlay;

/// The run's window and all drawing: the cameras by depth, then the interface, then every
/// `OverlayDrawer`. Without a window nothing is drawn, and no graphics driver is touched, until
/// somebody asks for a picture. Drawing never changes the game.
class Display {
public:
    Display();
    ~Display();

    /// Throws `std::runtime_error`, with a text for the player, when that is not possible.
    void OpenWindow(const std::string& title);

    /// What happened in the window since the last call.
    std::vector<WindowEvent> TakeEvents();

    /// Draws the frame, shows it and waits for the display.
    void Present();

    /// The frame as it stands, drawn with smoothed edges.
    Bitmap Capture();
    /// What the cameras see, drawn in the order given, enabled or not, without the interface.
    Bitmap Capture(const std::vector<Ref<Camera>>& cameras, int width, int height);

    /// Of the last frame or picture drawn.
    FrameCost Cost() const;
    /// The buffers, textures and the like that are held on the graphics card.
    static int ResourceCount();

    /// Adds the interface's shapes, whenever a frame is drawn.
    std::function<void(Overlay&)> drawInterface;
    /// The same for the part of it that lies over the overlay drawers.
    std::function<void(Overlay&)> drawFront;
    /// Has `Present` draw and finish its frames even without a window, so that they can be timed.
    bool drawsUnseenFrames = false;

private:
    class Device;

    Device& GetDevice();

    std::unique_ptr<Device> device;
};

}  // namespace kerbside
