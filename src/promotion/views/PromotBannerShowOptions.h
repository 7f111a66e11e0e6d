/*
 * Holds a banner's position and size type as one value that compares member by member.
 */
#pragma once

#include "promotion/protocol/PromotTypes.h"

namespace kerbside {

struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;

    bool operator==(const PromotBannerShowOptions&) const = default;
};

}  // namespace kerbside
