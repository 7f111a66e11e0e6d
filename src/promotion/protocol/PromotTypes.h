#pragma once

#include <vector>

// The server sends and receives these as numbers.
namespace kerbside {

enum class PromotResourceType {
    Icon,
    InterstitialHouseAd,
    RectangleHouseAd,
    FullScreenHouseAd,
    ShortVideo
};
using PromotResourceTypes = std::vector<PromotResourceType>;

enum class PromotPlatformType { Unknown = -1, Android, IOS, Android_TapTap };

/// Of a download, or of a view's request for games.
enum class PromotResourceInfoLoaderState { None, InRequesting, Success, Failed, DelayInRequesting };

enum class PromotEventType { Impression, Click, StartUp };
enum class PromotBannerPosition { Top, Botton };
enum class PromotBannerType { SmartBanner, Banner };

}  // namespace kerbside
