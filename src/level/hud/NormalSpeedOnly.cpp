/*
 * Lets hits through only in frames where the time scale is exactly 1.
 */
#include "level/hud/NormalSpeedOnly.h"

#include "core/TimeManager.h"
#include "engine/ui/CanvasGroup.h"

namespace kerbside {

void NormalSpeedOnly::OnLateFrame() {
    GetComponent<CanvasGroup>()->takesHits = TimeManager::Scale() == 1;
}

}  // namespace kerbside
