/*
 * Enters the menus' component types in the registry that the caller passes in, one Add for each
 * class. Nothing is created here: what a type offers by name, such as SceneLink's "sceneName" and
 * "Follow", is listed in the class's own Describe. A new frontend component needs both its header
 * above and a line in the function below.
 */
#include "frontend/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "frontend/ModeInfo.h"
#include "frontend/SceneLink.h"
#include "frontend/bar/MainBackButton.h"
#include "frontend/bar/TopBarW.h"
#include "frontend/coins/CoinReward.h"
#include "frontend/coins/Coins.h"
#include "frontend/daily/CoinItem.h"
#include "frontend/daily/DailyBonusControl.h"
#include "frontend/daily/DailyPanelW.h"
#include "frontend/daily/DayBonusData.h"
#include "frontend/daily/DayLayoutMove.h"
#include "frontend/daily/OneDayItem.h"
#include "frontend/environments/SceneButton.h"
#include "frontend/environments/SceneSelect.h"
#include "frontend/fiveday/DailyBonusCtrl.h"
#include "frontend/fiveday/DailyBonusExample.h"
#include "frontend/fiveday/DayItem.h"
#include "frontend/garage/BuyCarControl.h"
#include "frontend/garage/BuyCarItemView.h"
#include "frontend/garage/CarItemsView.h"
#include "frontend/garage/Garage.h"
#include "frontend/garage/GaragePeopleAI.h"
#include "frontend/garage/GarageUnlockCheck.h"
#include "frontend/garage/ItemControls.h"
#include "frontend/garage/ShowCarCameraInfo.h"
#include "frontend/items/ItemBuyButton.h"
#include "frontend/items/ItemListCtrl.h"
#include "frontend/levels/LevelAndScenePanelControl.h"
#include "frontend/levels/LevelCreator.h"
#include "frontend/levels/LevelIcon.h"
#include "frontend/levels/LevelListMaker.h"
#include "frontend/levels/LevelSelect.h"
#include "frontend/title/Cover.h"
#include "frontend/title/HelpCtrl.h"
#include "frontend/title/StarsShow.h"
#include "frontend/unlock/UnlockAllItems.h"
#include "frontend/unlock/UnlockAnimate.h"
#include "frontend/unlock/UnlockTypePanel.h"

namespace kerbside {

// The list is kept in alphabetical order of class names, which makes a missing or repeated entry
// easy to spot.
void RegisterFrontend(TypeRegistry& types) {
    types.Add<BuyCarControl>();
    types.Add<BuyCarItemView>();
    types.Add<CarItemsView>();
    // CoinItem comes before OneDayItem, the class it derives from, so the list does not put base
    // classes first.
    types.Add<CoinItem>();
    types.Add<CoinReward>();
    types.Add<Coins>();
    types.Add<Cover>();
    types.Add<DailyBonusControl>();
    // This is a separate class from DailyBonusControl on the line before, despite the similar
    // name, and each needs its own entry.
    types.Add<DailyBonusCtrl>();
    types.Add<DailyBonusExample>();
    types.Add<DailyPanelW>();
    types.Add<DayBonusData>();
    types.Add<DayItem>();
    types.Add<DayLayoutMove>();
    types.Add<Garage>();
    types.Add<GaragePeopleAI>();
    types.Add<GarageUnlockCheck>();
    types.Add<HelpCtrl>();
    types.Add<ItemBuyButton>();
    types.Add<ItemListCtrl>();
    types.Add<LevelAndScenePanelControl>();
    types.Add<LevelCreator>();
    types.Add<LevelIcon>();
    types.Add<LevelListMaker>();
    types.Add<LevelSelect>();
    types.Add<MainBackButton>();
    // ModeInfo is listed although GetSington can also create it from code.
    types.Add<ModeInfo>();
    types.Add<OneDayItem>();
    types.Add<PaintItemControl>();
    types.Add<SceneButton>();
    types.Add<SceneLink>();
    types.Add<SceneSelect>();
    types.Add<ShowCarCameraInfo>();
    types.Add<StarsShow>();
    types.Add<TopBarW>();
    // The cars and the scenes are two classes with two entries, though one header serves both.
    types.Add<UnlockAllItems_Cars>();
    types.Add<UnlockAllItems_Scenes>();
    types.Add<UnlockAnimate>();
    types.Add<UnlockTypePanel>();
    types.Add<WheelItemControl>();
}

}  // namespace kerbside
