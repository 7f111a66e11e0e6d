/*
 * Describes one driving environment: whether it is owned, how it is obtained, and the textures,
 * light and scenery that dress it. Each field registers itself with the record under its quoted
 * name, which serves both to find it in the data file and to build its preference key. The
 * overrides at the end offer ownership, price and unlock type through the same interfaces as
 * GDECarData.
 */
#pragma once

#include "core/data/RecordProperties.h"
#include "core/data/Saved.h"

namespace kerbside {

/// An environment that the levels can be driven in.
class GDESceneDataData : public IGDEData,
                         public IGDEPropertyUnlockType,
                         public IGDEPropertyIsunlcok,
                         public IGDEPropertyMoney {
public:
    // The lookup templates read this to pick the right kind of record from the file.
    static constexpr const char* schema = "SceneData";
    using IGDEData::IGDEData;

    // Owned. For the record "scene1" the preference is "scene1_isunlcok", so a changed spelling
    // would lose touch with saved values.
    Saved<bool> isunlcok{this, "isunlcok"};
    Saved<int> money{this, "money"};  ///< Its price.
    Saved<std::shared_ptr<GDEUnlockTypeData>> unlockType{this, "unlockType"};
    Saved<std::string> sceneShowName{this, "sceneShowName"};
    Saved<std::string> viewImage{
        this, "viewImage", plausible::Named<plausible::Icon>};  ///< Its preview below "Icon/".

    Saved<int> itemSkin{this, "itemSkin"};  ///< Which variant of the scenery stands in it.
    Saved<float> light{this, "light", plausible::Between<0, 8>};  ///< The sun's intensity.
    Saved<std::string> roadTexture{this, "roadTexture", plausible::Named<plausible::SceneTexture>};
    Saved<std::string> cliffTexture{this, "cliffTexture",
                                    plausible::Named<plausible::SceneTexture>};
    Saved<std::string> groundTexture{this, "groundTexture",
                                     plausible::Named<plausible::SceneTexture>};
    Saved<std::string> twoTexture{this, "twoTexture", plausible::Named<plausible::SceneTexture>};
    Saved<std::string> bottomTexture{this, "bottomTexture",
                                     plausible::Named<plausible::SceneTexture>};

    // Designers' notes, which the game does not read.
    Saved<bool> watchad{this, "watchad"};
    Saved<std::string> sceneName{this, "sceneName"};
    Saved<std::string> info{this, "info"};

    std::shared_ptr<GDEUnlockTypeData> UnlockType() const override { return unlockType; }
    bool Isunlcok() const override { return isunlcok; }
    void SetIsunlcok(bool owned) override { isunlcok = owned; }
    int Money() const override { return money; }
};

}  // namespace kerbside
