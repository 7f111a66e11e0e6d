#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Overlay;

/// The base of components that draw over everything, the interface included. Those enabled later
/// draw on top. A subclass that overrides `OnEnable` or `OnDisable` must call these too.
class OverlayDrawer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Runs only for frames that are drawn, so it must change nothing.
    virtual void OnOverlay(Overlay& overlay) = 0;
};

}  // namespace kerbside
