/*
 * Adds the HUD's component types to the registry that the caller passes in. A new HUD component
 * needs its header included here and its own line in RegisterHud.
 */
#include "level/hud/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/hud/DistanceScaleInfo.h"
#include "level/hud/InGameMission.h"
#include "level/hud/MiniMap.h"
#include "level/hud/MiniMapKuai.h"
#include "level/hud/MiniMapPoint.h"
#include "level/hud/MiniMapPointTrack.h"
#include "level/hud/MissionArrow.h"
#include "level/hud/NormalSpeedOnly.h"
#include "level/hud/ShowUIStarsContr.h"
#include "level/hud/Tip.h"

namespace kerbside {

void RegisterHud(TypeRegistry& types) {
    types.Add<CarParkUICtrl>();
    types.Add<DistanceScaleInfo>();
    types.Add<InGameMission>();
    types.Add<MiniMap>();
    types.Add<MiniMapKuai>();
    types.Add<MiniMapPoint>();
    types.Add<MiniMapPointTrack>();
    types.Add<MissionArrow>();
    types.Add<NormalSpeedOnly>();
    types.Add<ShowUIStarsContr>();
    types.Add<Tip>();
    // This type has no header of its own; it is declared beside Tip in Tip.h.
    types.Add<TipTrigrt>();
}

}  // namespace kerbside
