#pragma once

#include "services/ads/RewardButton.h"

namespace kerbside {

/// For a button that only has to say that there is no video; bind it to `OnNoAD`.
class NoAdAvailable : public RewardButton {};

}  // namespace kerbside
