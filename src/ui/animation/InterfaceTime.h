#pragma once

#include "core/TimeManager.h"
#include "engine/base/Time.h"

namespace kerbside {

/// This frame's length for an animation that follows slow motion but goes on during a pause.
inline float InterfaceDelta() {
    return TimeManager::Scale() == 0 ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace kerbside
