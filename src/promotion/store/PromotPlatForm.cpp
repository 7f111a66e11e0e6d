/*
 * Takes store links apart into a kind and an id, and builds them again for the web or for the
 * store's own application. GetPromotUrlKeys supplies one store's markers, Recognise finds which of
 * them a link holds, and CheckTargetUrl joins the id to the start and marker of the wanted form.
 * OpenMarketPage opens the result, and IsInstalled uses the same recognition to get an Android
 * package name. A link that fits no marker passes through unchanged, so callers may also hand in
 * other addresses.
 */
#include "promotion/store/PromotPlatForm.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Enums.h"
#include "engine/base/Strings.h"
#include "engine/net/Device.h"
#include "engine/net/Links.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"

namespace kerbside::PromotPlatForm {

std::optional<PromotUrlKeys> PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platformType) {
    if (platformType == PromotPlatformType::Android) {
        // The values are matched to the fields by position, so their order must follow the
        // declaration.
        return PromotUrlKeys{platformType,
                             "details?id=",
                             "dev?id=",
                             "search?q=pub:",
                             "developer?id=",
                             "market://",
                             Links::AndroidStorePages()};
    }
    if (platformType == PromotPlatformType::IOS) {
        const std::string pages = Links::IosStorePages();
        // The two publisher name markers are empty, which ContainHeaderAndTrim never matches, so
        // publishers are known here by id only. The application's links are the web ones with
        // another scheme.
        return PromotUrlKeys{platformType, "app/id", "developer/id",
                             "",           "",       ReplaceAll(pages, "https://", "itms://"),
                             pages};
    }
    PromotDebug::PrintMessage("Didn't find {} url keys configure", EnumName(platformType));
    return std::nullopt;
}

std::string PromotUrlKeys::ContainHeaderAndTrim(const std::string& url,
                                                const std::string& idHeader) {
    // The search ignores case but the cut is made in the original, so the id keeps its letters:
    // "DETAILS?id=com.Foo" gives "com.Foo". The last occurrence counts.
    const size_t at = ToLower(url).rfind(ToLower(idHeader));
    return idHeader.empty() || at == std::string::npos ? "" : url.substr(at + idHeader.size());
}

std::optional<PromotUrlKeys::Target> PromotUrlKeys::Recognise(
    const std::string& appOrPublisherUrl) const {
    if (appOrPublisherUrl.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return std::nullopt;
    }
    // The order is the priority: a link that holds several markers is taken as an application
    // first. A marker with nothing after it is passed over for the next.
    const std::pair<Target::Kind, const std::string&> markers[] = {
        {Target::Kind::App, appUrlIdHeader},
        {Target::Kind::PublisherName, publisherBrowerUrlNameHeader},
        {Target::Kind::PublisherName, publisherAppStoreUrlNameHeader},
        {Target::Kind::PublisherId, publisherUrlIdHeader}};
    for (const auto& [kind, marker] : markers) {
        std::string id = ContainHeaderAndTrim(appOrPublisherUrl, marker);
        if (!id.empty()) return Target{kind, std::move(id)};
    }
    PromotDebug::PrintMessage("Unknow Type Url:  {} --> with : {}", appOrPublisherUrl, ToString());
    return std::nullopt;
}

std::string PromotUrlKeys::GetTargetId(const std::string& appOrPublisherUrl) const {
    const auto target = Recognise(appOrPublisherUrl);
    // The whole input comes back when no marker fits, so a bare package name serves as its own id.
    return target ? target->id : appOrPublisherUrl;
}

std::string PromotUrlKeys::CheckTargetUrl(const std::string& appOrPublisherUrl,
                                          bool requireBrowerUrl) const {
    const auto target = Recognise(appOrPublisherUrl);
    if (!target) return appOrPublisherUrl;

    const std::string& start = requireBrowerUrl ? browerUrlStart : appStoreUrlStart;
    if (target->kind == Target::Kind::App) return start + appUrlIdHeader + target->id;
    if (target->kind == Target::Kind::PublisherName) {
        return start +
               (requireBrowerUrl ? publisherBrowerUrlNameHeader : publisherAppStoreUrlNameHeader) +
               target->id;
    }
    // The Android store's application knows publishers only by name.
    const bool needsWeb = platformType == PromotPlatformType::Android;
    return (needsWeb ? browerUrlStart : start) + publisherUrlIdHeader + target->id;
}

std::string PromotUrlKeys::ToString() const {
    return fmt::format("[{}, {}, {}, {}, {}]", EnumName(platformType), appUrlIdHeader,
                       publisherUrlIdHeader, publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

PromotPlatformType GetTargetPromotPlatform() {
    const Ref<PromotSystemManagers> manager = PromotSystemManagers::Instance();
    // The manager's platform takes precedence; detection serves when there is no manager yet.
    return manager ? manager->platform() : PromotSystemManagers::DetectPromotPlayformType();
}

bool OpenMarketPage(const std::string& url) {
    return OpenMarketPage(url, GetTargetPromotPlatform());
}

bool OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    // The check is made on the rewritten link, since an unrecognised address arrives here
    // unchanged. Lowering the case catches "MAILTO:" as well.
    const std::string target = CheckTargetUrl(url, platformType);
    // The opener would also take a mail address, which is no page of a store.
    if (target.empty() || ToLower(target).starts_with("mailto:")) return false;
    PromotDebug::Log("{}", target);
    return Links::Open(target);
}

std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType) {
    // Desktop or phone decides the form here, while platformType decides only which store's
    // markers are used.
    return CheckTargetUrl(appOrPublisherUrl, platformType, ExtensityMethod::PcPlatform);
}

std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType,
                           bool requireBrowerUrl) {
    const auto keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    return keys ? keys->CheckTargetUrl(appOrPublisherUrl, requireBrowerUrl) : appOrPublisherUrl;
}

std::string GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType) {
    const auto keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    // A platform without markers gives an empty id here, whereas CheckTargetUrl hands the link
    // back.
    return keys ? keys->GetTargetId(appOrPublisherUrl) : "";
}

bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
    if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
    // As an unrecognised link is its own id, the package is empty only when the game's url is.
    const std::string package = GetTargetId(gameInfo.url, PromotPlatformType::Android);
    if (package.empty()) PromotDebug::LogError("Empty Bundle");
    if (package.empty() || !Device::HasApplication(package)) return false;
    PromotDebug::PrintMessage("{} has Installed", package);
    return true;
}

}  // namespace kerbside::PromotPlatForm
