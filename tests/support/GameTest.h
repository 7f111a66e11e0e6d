#pragma once

#include "game/Game.h"
#include "support/EngineTest.h"

namespace kerbside {

/// An EngineTest that also knows the game's components.
class GameTest : public EngineTest {
protected:
    GameTest() { RegisterGame(); }
};

}  // namespace kerbside
