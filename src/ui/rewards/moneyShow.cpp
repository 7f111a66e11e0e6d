#include "ui/rewards/moneyShow.h"

#include "core/data/Main.h"
#include "ui/animation/InterfaceTime.h"

namespace kerbside {

Task moneyShow::DoUpdate() {
    while (true) {
        FreashCoins(Main::Sington()->GetUserData()->money);
        // Counted by the frame, so that a pause in the middle of the wait does not hold it up.
        for (float waited = 0; waited < 0.5f; waited += InterfaceDelta()) co_await NextFrame();
    }
}

}  // namespace kerbside
