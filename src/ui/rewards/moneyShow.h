#pragma once

#include "ui/rewards/NumberShowWithAnim.h"

namespace kerbside {

/// Shows the player's coins. It looks twice a second, so nobody has to tell it of a change.
class moneyShow : public NumberShowWithAnim {
    Task DoUpdate() override;
};

}  // namespace kerbside
