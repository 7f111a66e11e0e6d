/*
 * Adds the components of the reward effects to the TypeRegistry it is given; the function keeps no
 * state, and the entries are listed alphabetically.
 */
#include "ui/rewards/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/rewards/EffectShow.h"
#include "ui/rewards/FinalPosition.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/rewards/moneyShow.h"

namespace kerbside {

void RegisterRewardEffects(TypeRegistry& types) {
    types.Add<EffectShow>();
    types.Add<FinalPosition>();
    types.Add<FlyingMoney>();
    types.Add<GetRewardAnim>();
    types.Add<moneyShow>();
    types.Add<NumberShowWithAnim>();
}

}  // namespace kerbside
