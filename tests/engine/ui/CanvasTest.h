#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace kerbside {

/// Builds screens from text, and works them with a finger.
class CanvasTest : public EngineTest {
protected:
    using Phase = PointerEvent::Phase;

    /// `children` is a YAML list, indented by at least one blank.
    void Show(const std::string& children) {
        canvas =
            Spawn("rect: {}\ncomponents: {Canvas: {}, CanvasScaler: {}}\nchildren:" + children);
        RunFrames();
    }

    template <class T = RectTransform>
    Ref<T> Get(std::string_view path) const {
        return canvas->FindChild(path)->GetComponent<T>();
    }

    void Touch(Phase phase, Vec2 position, int finger = 1) {
        Input::Post(PointerEvent{phase, position, finger});
        RunFrames();
    }

    void Tap(Vec2 position) {
        Touch(Phase::Down, position);
        Touch(Phase::Up, position);
    }

    /// Presses and moves, a step a frame, without letting go.
    void Pull(Vec2 from, Vec2 to, int steps = 10) {
        Touch(Phase::Down, from);
        for (int i = 1; i <= steps; ++i) Touch(Phase::Move, Lerp(from, to, 1.0f * i / steps));
    }

    const Vec2 middle{640, 360};
    Ref<SceneObject> canvas;
};

}  // namespace kerbside
