#pragma once

#include <map>
#include <vector>

#include "engine/platform/WindowEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

class Graphic;

/// Turns the frame's pointer events into calls on the handlers under them. There is one per run.
class PointerRouter {
public:
    struct Hit {
        Ref<Graphic> graphic;
        bool interactable = false;  ///< No canvas group above it is locked.
    };

    /// The topmost graphic that takes hits at a point, in pixels.
    static Hit HitTest(Vec2 point);

    /// Delivers what `Input` has received for this frame.
    void Update();

private:
    using Handlers = std::vector<Ref<Component>>;

    struct Track {
        Pointer pointer;
        Vec2 lastStep;
        double lastStepTime = 0;
        Handlers hovered;
        Handlers pressed;
        Handlers dragged;  ///< Or to be dragged, once the pointer has gone far enough.
    };

    static void Press(Track& track, const Hit& hit);
    static void Drag(Track& track);
    static void Release(Track& track, const Hit& hit);
    static void Hover(Track& track, const Hit& hit);
    void Route(const PointerEvent& event);

    std::map<int, Track> tracks;
};

}  // namespace kerbside
