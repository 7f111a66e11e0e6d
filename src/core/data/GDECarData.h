#pragma once

#include "core/data/GDEItemData.h"
#include "core/data/RecordProperties.h"
#include "core/data/Saved.h"

namespace kerbside {

/// A vehicle of the garage.
class GDECarData : public IGDEData,
                   public IGDEPropertyUnlockType,
                   public IGDEPropertyIsunlcok,
                   public IGDEPropertyMoney {
public:
    static constexpr const char* schema = "Car";
    using IGDEData::IGDEData;

    Saved<bool> isunlcok{this, "isunlcok"};  ///< Owned.
    Saved<int> number{this, "number"};
    Saved<int> money{this, "money"};  ///< Its price.
    Saved<std::shared_ptr<GDEUnlockTypeData>> unlockType{this, "unlockType"};
    Saved<std::string> toshow{
        this, "toshow", plausible::Named<plausible::ShowBus>};  ///< Its template below "ShowBus/".

    Saved<int> nowLevel{this, "nowLevel",
                        plausible::Between<0, 5>};  ///< Upgrades bought, from 0 to 5.
    Saved<int> upDateMoney{this, "upDateMoney"};    ///< The price of one.
    Saved<float> speed{this, "speed", plausible::Between<10, 200>};
    Saved<float> handl{this, "handl", plausible::Between<10, 60>};
    Saved<float> speedAdd{this, "speedAdd", plausible::Between<0, 20>};  ///< For each upgrade.
    Saved<float> handlAdd{this, "handlAdd", plausible::Between<0, 10>};  ///< For each upgrade.
    Saved<std::string> fullUpdatekey{this, "fullUpdatekey"};

    // What the car shows, which may be the preview of something not owned.
    Saved<std::shared_ptr<GDEItemData>> nowpaint{this, "nowpaint"};
    Saved<std::shared_ptr<GDEItemData>> nowwheel{this, "nowwheel"};
    // The last owned choices.
    Saved<std::shared_ptr<GDEItemData>> temppaint{this, "temppaint"};
    Saved<std::shared_ptr<GDEItemData>> tempwheel{this, "tempwheel"};
    Saved<GDEItemList> paint_list{this, "paint_list"};
    Saved<GDEItemList> wheel_list{this, "wheel_list"};
    Saved<GDEItemList> borad_list{this, "borad_list"};

    // Designers' notes, which the game does not read.
    Saved<int> nowLanLevel{this, "nowLanLevel"};
    Saved<int> maxLevel{this, "maxLevel"};
    Saved<float> fullyUpgradePrice{this, "fullyUpgradePrice"};

    std::shared_ptr<GDEUnlockTypeData> UnlockType() const override { return unlockType; }
    bool Isunlcok() const override { return isunlcok; }
    void SetIsunlcok(bool owned) override { isunlcok = owned; }
    int Money() const override { return money; }
};

}  // namespace kerbside
