#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class DailyBonusControl;
class Sprite;

/// The table of the daily bonus's amounts and pictures.
class DayBonusData : public Component {
public:
    struct dayData {
        std::string dayname = "DAY1";
        Asset<Sprite> moneyicon;
        int money = 0;
        int aDMoney = 0;

        static void Describe(TypeInfo<dayData>& type);
    };

    Ref<DailyBonusControl> dailyBonusControl;  ///< By default the scene's.
    std::vector<dayData> datDatas;             ///< One for each cell.

    static void Describe(TypeInfo<DayBonusData>& type);

    /// Fills in the cells, which must be CoinItems. A CoinReward beside an amount's label gets the
    /// amount too, so that a day pays what it shows.
    void FreshData();

    void OnStart() override;
};

}  // namespace kerbside
