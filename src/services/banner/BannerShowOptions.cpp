/*
 * Turns the chosen type into an advertisement size: Banner gives Standard, and any other value of
 * Size gives ScreenWide.
 */
#include "services/banner/BannerShowOptions.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void BannerShowOptions::Describe(TypeInfo<BannerShowOptions>& type) {
    type.Field("Position", &BannerShowOptions::Position).Field("Size", &BannerShowOptions::Size);
}

AdBannerSize BannerShowOptions::GetBannerSize() const {
    return Size == PromotBannerType::Banner ? AdBannerSize::Standard : AdBannerSize::ScreenWide;
}

}  // namespace kerbside
