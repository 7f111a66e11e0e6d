#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Offers the ways in which something can be unlocked.
class UnlockTypePanel : public Component {
public:
    /// Ignores none, and leaves alone an object that is already in that state.
    static void ToggleOjectActive(Ref<SceneObject> obj, bool flag);
};

}  // namespace kerbside
