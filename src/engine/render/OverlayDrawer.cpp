/*
 * Puts each drawer at the end of the run's stage list when enabled, and erases it when disabled.
 */
#include "engine/render/OverlayDrawer.h"

#include "engine/base/PerRun.h"
#include "engine/render/Stage.h"

namespace kerbside {

void OverlayDrawer::OnEnable() {
    PerRun<Stage>().overlayDrawers.push_back(this);
}

void OverlayDrawer::OnDisable() {
    std::erase(PerRun<Stage>().overlayDrawers, this);
}

}  // namespace kerbside
