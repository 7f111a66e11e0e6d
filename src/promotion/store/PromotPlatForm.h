#pragma once

#include <optional>
#include <string>

#include "promotion/protocol/PromotedGame.h"

/// Recognises store links, and opens them in the form that suits the device.
namespace kerbside::PromotPlatForm {

/// The markers by which one store's links name an application or a publisher.
struct PromotUrlKeys {
    struct Target {
        enum class Kind { App, PublisherName, PublisherId };

        Kind kind;
        std::string id;  ///< All that follows the marker.
    };

    PromotPlatformType platformType;
    std::string appUrlIdHeader;
    std::string publisherUrlIdHeader;
    std::string publisherAppStoreUrlNameHeader;
    std::string publisherBrowerUrlNameHeader;
    std::string appStoreUrlStart;
    std::string browerUrlStart;

    static std::optional<PromotUrlKeys> GetPromotUrlKeys(PromotPlatformType platformType);
    /// What follows the last occurrence of a marker, in whatever letter case; otherwise empty.
    static std::string ContainHeaderAndTrim(const std::string& url, const std::string& idHeader);

    std::optional<Target> Recognise(const std::string& appOrPublisherUrl) const;
    // A link that is not recognised comes back as it is.
    std::string GetTargetId(const std::string& appOrPublisherUrl) const;
    std::string CheckTargetUrl(const std::string& appOrPublisherUrl, bool requireBrowerUrl) const;

    std::string ToString() const;
};

PromotPlatformType GetTargetPromotPlatform();

/// Opens only web and store addresses. Returns whether it opened one.
bool OpenMarketPage(const std::string& url);
bool OpenMarketPage(const std::string& url, PromotPlatformType platformType);

/// In the web form on a desktop, and in the store application's own on a phone.
std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType,
                           bool requireBrowerUrl);
std::string GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType);

bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);

}  // namespace kerbside::PromotPlatForm
