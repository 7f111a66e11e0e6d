/*
 * Declares a banner that looks up its size by type in one of two preset tables and keeps the last
 * requested layout, so that it can be applied again.
 */
#pragma once

#include <vector>

#include "promotion/views/PromotItem.h"

namespace kerbside {

/// The house banner, flush with the top or the bottom of the screen.
class PromotBanner : public PromotItem {
public:
    // One row of a size table. The first row whose type matches is used, so a later duplicate has
    // no effect.
    struct PromotBannerSizePreset {
        PromotBannerType type = PromotBannerType::Banner;
        float lengthRation = 0.6f;  ///< Of the canvas's design width.
        // In canvas units, and not scaled with the width.
        float heightPreset = 100;

        static void Describe(TypeInfo<PromotBannerSizePreset>& type);
        Vec2 GetBannerSize(float canvasWidth) const;
    };
    using Presets = std::vector<PromotBannerSizePreset>;

    Presets bannerSizeLandscapePreset;
    Presets bannerSizePortraitPreset;
    PromotBannerType nowType = PromotBannerType::SmartBanner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;

    static void Describe(TypeInfo<PromotBanner>& type);

    static void Load(Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    void FreshLayout();

private:
    bool IsPromotInfoReady(PromotSystemManagers& manager) override;
    PromotGame GetPromotInfo(PromotSystemManagers& manager, const PromotGame& cullItem) override;

    const Presets& bannerSizePreset() const;
};

}  // namespace kerbside
