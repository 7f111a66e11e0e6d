#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// The game's own store page, and whether the player is still to be asked for a rating.
class AppInfos : public Component {
public:
    std::string appMarkDetailUrl;  ///< When empty, the page is that of the package's name.
    std::string ratemePrefsKey = "ratemeDisabled";

    std::string AndroidBundleID;  ///< Known once a page has been built from it.

    static void Describe(TypeInfo<AppInfos>& type);

    static std::string GetBundleIdentifier();
    static std::string GetCurrentSceneName();

    /// The player has been sent to the page, or has refused for good.
    bool IsRatemeDisabled() const;
    void SetRatemeDisabled(bool disabled);
    void ResetRateme() { SetRatemeDisabled(false); }

    std::string GetGameMarketUrl();
    void ShowGameRatePage();
};

}  // namespace kerbside
