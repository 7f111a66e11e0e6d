#pragma once

#include <string>

#include "services/hub/SDKComponent.h"

namespace kerbside {

/// A retired banner. In a scene that still has one, it stays invisible and asks to be removed.
class houseadnew : public SDKComponent {
public:
    std::string bannerid;
    std::string banneridIos;
    std::string bannerurl;  ///< Answers with the address of the advertised page.

    static void Describe(TypeInfo<houseadnew>& type);

    /// Does nothing while the image is empty.
    void OnClick();

    void OnCreate() override;
    void FreashData() override;

private:
    Task FollowLink();
};

}  // namespace kerbside
