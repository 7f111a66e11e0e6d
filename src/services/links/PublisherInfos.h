#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Where the publisher can be found. An empty link opens nothing.
class PublisherInfos : public Component {
public:
    // The store page comes from the first of these that is set.
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;

    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    static void Describe(TypeInfo<PublisherInfos>& type);

    std::string PublisherPage() const;
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();
};

}  // namespace kerbside
