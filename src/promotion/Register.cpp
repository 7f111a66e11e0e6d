#include "promotion/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/manager/PromotSystemManagers.h"

namespace kerbside {

void RegisterPromotion(TypeRegistry& types) {
    types.Add<PromotMoreGamesList>();
    types.Add<PromotSystemManagers>();
}

}  // namespace kerbside
