/*
 * Bundles a banner's place and size into one value that can be passed, compared and described;
 * left alone, it means a smart banner at the top.
 */
#pragma once

#include "engine/ads/AdNetwork.h"
#include "promotion/protocol/PromotTypes.h"

namespace kerbside {

struct BannerShowOptions {
    AdBannerPosition Position = AdBannerPosition::TOP;
    PromotBannerType Size = PromotBannerType::SmartBanner;

    static void Describe(TypeInfo<BannerShowOptions>& type);

    AdBannerSize GetBannerSize() const;
    bool operator==(const BannerShowOptions&) const = default;
};

}  // namespace kerbside
