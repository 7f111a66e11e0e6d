/*
 * Lays a banner out against the top or bottom edge and takes its games from the manager's banner
 * list. Load shows the view, which picks a game on the way, then stores the wanted type and
 * position and applies them. The layout works from those stored values and the current screen
 * orientation, so it can be run again without arguments.
 */
#include "promotion/views/PromotBanner.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {

void PromotBanner::PromotBannerSizePreset::Describe(TypeInfo<PromotBannerSizePreset>& type) {
    type.Field("type", &PromotBannerSizePreset::type)
        .Field("lengthRation", &PromotBannerSizePreset::lengthRation)
        .Field("heightPreset", &PromotBannerSizePreset::heightPreset);
}

// The width is a share of the canvas cut to a whole number, while the height is fixed: a ration of
// 0.5 on a width of 1001 gives 500.
Vec2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    return {std::trunc(lengthRation * canvasWidth), heightPreset};
}

void PromotBanner::Describe(TypeInfo<PromotBanner>& type) {
    type.Base<PromotItem>()
        .Field("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset)
        .Field("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset)
        .Field("nowType", &PromotBanner::nowType)
        .Field("nowPosition", &PromotBanner::nowPosition)
        .Method("FreshLayout", &PromotBanner::FreshLayout);
}

void PromotBanner::Load(Ref<PromotBanner>& item, PromotBannerType type,
                        PromotBannerPosition position) {
    // Without a view the request is dropped, and the type and position are not kept for later.
    if (Display(item)) item->SetToTargetLayout(type, position);
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

const PromotBanner::Presets& PromotBanner::bannerSizePreset() const {
    return PromotCanvasOrientation::screenOrientation() == ScreenOrientation::Portrait
               ? bannerSizePortraitPreset
               : bannerSizeLandscapePreset;
}

void PromotBanner::FreshLayout() {
    PromotDebug::Log("Type {}, Position {}", EnumName(nowType), EnumName(nowPosition));
    const auto preset =
        std::ranges::find(bannerSizePreset(), nowType, &PromotBannerSizePreset::type);
    // The old rectangle stays when no preset matches, although nowType and nowPosition already
    // hold the new values.
    if (preset == bannerSizePreset().end()) {
        PromotDebug::Log("Not Such Type Banner:{}", EnumName(nowType));
        return;
    }
    const Vec2 size =
        preset->GetBannerSize(GetComponentInParents<CanvasScaler>()->referenceResolution.x);
    PromotDebug::Log("{} -> banner size :({}, {})", Name(), size.x, size.y);

    const bool isAtTop = nowPosition == PromotBannerPosition::Top;
    // Both anchors get this one point, so the size set below does not depend on the parent's size.
    const Vec2 anchor{0.5f, isAtTop ? 1 : 0};
    RectTransform& rect = detailItem->rectTransform();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    // The pivot is in the centre, so half the height brings the edge flush: a height of 100 gives
    // -50 at the top and 50 at the bottom.
    rect.SetAnchoredPosition({0, isAtTop ? -size.y / 2 : size.y / 2});
}

bool PromotBanner::IsPromotInfoReady(PromotSystemManagers& manager) {
    return manager.IsPromotBannerReady();
}

PromotGame PromotBanner::GetPromotInfo(PromotSystemManagers& manager, const PromotGame& cullItem) {
    return manager.GetPromotBannerInfo(cullItem);
}

}  // namespace kerbside
