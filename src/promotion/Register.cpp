#include "promotion/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "promotion/views/PromotViews.h"
#include "promotion/window/PromotMoregames.h"

namespace kerbside {

void RegisterPromotion(TypeRegistry& types) {
    types.Add<PromotMoreGamesList>();
    types.Add<PromotSystemManagers>();
    types.Add<PromotDetailFillItem>();
    types.Add<PromotBanner>();
    types.Add<PromotInterstital>();
    types.Add<PromotFullScreenInterstital>();
    types.Add<PromotVideo>();
    types.Add<PromotItem_UnSpecialItem>();
    types.Add<PromotMoregames>();
}

}  // namespace kerbside
