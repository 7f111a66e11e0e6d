#pragma once

#include "playtest/Session.h"

namespace kerbside::playtest {

/// A pointer on the screen. Each of its events takes a frame.
struct Finger {
    int pointer = PointerEvent::mouse;
    Vec2 position;

    void Send(Session& session, PointerEvent::Phase phase) const {
        session.Send(PointerEvent{phase, position, pointer});
        session.Step();
    }

    void Slide(Session& session, Vec2 distance, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            position += distance / static_cast<float>(frames);
            Send(session, PointerEvent::Phase::Move);
        }
    }
};

}  // namespace kerbside::playtest
