/*
 * Chooses the publisher's store page from three settings and opens it, and opens the two social
 * pages straight from their links. GoToPublisherPage logs whatever PublisherPage picks and passes
 * it on.
 */
#include "services/links/PublisherInfos.h"

#include "engine/base/Log.h"
#include "engine/net/Links.h"
#include "engine/scene/TypeInfo.h"
#include "promotion/store/PromotPlatForm.h"

namespace kerbside {

void PublisherInfos::Describe(TypeInfo<PublisherInfos>& type) {
    type.Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
        .Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID)
        .Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName)
        .Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink)
        .Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink)
        .Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
        .Method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
        .Method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
}

// A full page goes before an id, and an id before a name to search for. With the id 12 and a name
// both set, the page is the one for id 12 and the name plays no part. With none set the result is
// an empty string.
std::string PublisherInfos::PublisherPage() const {
    if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
    if (!AndroidPublisherID.empty())
        return Links::AndroidStorePages() + "dev?id=" + AndroidPublisherID;
    return AndroidPublisherName.empty() ? "" : "market://search?q=pub:" + AndroidPublisherName;
}

void PublisherInfos::GoToPublisherPage() {
    const std::string page = PublisherPage();
    Log::Info("Publisher Page:{}", page);
    PromotPlatForm::OpenMarketPage(page);
}

void PublisherInfos::OpenFacebookWebsite() {
    Links::Open(facebookWebsiteLink);
}

void PublisherInfos::OpenTwitterWebsite() {
    Links::Open(twitterWebsiteLink);
}

}  // namespace kerbside
