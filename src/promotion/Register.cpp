/*
 * Adds the promotion's component types to the registry that the caller hands in, and keeps no
 * state of its own. The list page, the manager, the views, the scrolling and the video parts all
 * pass through this one function, so a new component of the promotion needs both its header and a
 * line here.
 */
#include "promotion/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "promotion/demo/PromotSystemDemo.h"
#include "promotion/list/MoreGameAnimation.h"
#include "promotion/list/MoreGameButton.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "promotion/scrolling/EmptyTouchAutoActionDeal.h"
#include "promotion/scrolling/PromotGameLists.h"
#include "promotion/scrolling/PromotScrollListPagePoint.h"
#include "promotion/scrolling/PromotScrollListPageSelect.h"
#include "promotion/video/PromotVideoAspectAdjust.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "promotion/video/PromotVideoPlayerStates.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotViews.h"
#include "promotion/window/PromotMoregameTapButton.h"
#include "promotion/window/PromotMoregames.h"

namespace kerbside {

void RegisterPromotion(TypeRegistry& types) {
    // Add is given the class itself, hence the include for each part.
    // PromotMoreGamesList::ResourceReadyConfig has a Describe too but is not added here: it is a
    // plain struct that the list holds by value, not a component.
    types.Add<PromotMoreGamesList>();
    types.Add<PromotSystemManagers>();
    types.Add<PromotDetailFillItem>();
    types.Add<PromotBanner>();
    types.Add<PromotInterstital>();
    types.Add<PromotFullScreenInterstital>();
    types.Add<PromotVideo>();
    types.Add<PromotItem_UnSpecialItem>();
    types.Add<PromotMoregames>();
    types.Add<PromotMoregameTapButton>();
    types.Add<PromotScrollList>();
    types.Add<PromotScrollList_PromotGames>();
    types.Add<PromotScrollList_UnPromotGames>();
    types.Add<PromotScrollListPageSelect>();
    types.Add<PromotScrollListPagePoint>();
    types.Add<EmptyTouchAutoActionDeal>();
    types.Add<PromotCanvasOrientation>();
    types.Add<MoreGameAnimation>();
    types.Add<MoreGameButton>();
    types.Add<PromotSystemDemo>();
    types.Add<PromotVideoPlayer>();
    types.Add<PromotVideoPlayerStates>();
    types.Add<PromotVideoAspectAdjust>();
}

}  // namespace kerbside
