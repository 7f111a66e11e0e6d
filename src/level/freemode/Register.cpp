/*
 * Adds the panels and components of free mode to the type registry, one call for each type.
 */
#include "level/freemode/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/freemode/FreeModeDisplays.h"
#include "level/freemode/FreeModeEndRewardPanelW.h"
#include "level/freemode/FreeModeSucceedTrigger.h"
#include "level/freemode/FreeModeThief.h"
#include "level/freemode/OwedCoins.h"
#include "level/freemode/RewardResponses.h"
#include "level/freemode/SaveMePanel.h"

namespace kerbside {

// The list is in alphabetical order by qualified name, which is why SaveMePanelW stands under M. A
// new type needs its header included above as well.
void RegisterFreeMode(TypeRegistry& types) {
    types.Add<FinishPrizeText>();
    types.Add<FreeModeEndRewardPanelW>();
    types.Add<FreeModeLockInfo>();
    types.Add<FreeModePopPanel>();
    types.Add<FreeModeSucceedTrigger>();
    types.Add<FreeModeThief>();
    types.Add<FreeModeUI>();
    types.Add<Mordu::UI::SaveMePanelW>();
    types.Add<OwedCoins>();
    types.Add<RewardResponses>();
    types.Add<SaveMeExmple>();
    types.Add<SaveMePanel>();
}

}  // namespace kerbside
