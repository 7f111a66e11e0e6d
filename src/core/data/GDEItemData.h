#pragma once

#include <memory>

#include "core/data/Saved.h"
#include "engine/math/Colour.h"

namespace kerbside {

/// A paint, board or wheel design of one car.
class GDEItemData : public IGDEData {
public:
    static constexpr const char* schema = "Item";
    using IGDEData::IGDEData;

    Saved<bool> isunlcok{this, "isunlcok"};  ///< Owned.
    Saved<int> money{this, "money"};         ///< Its price.
    Saved<std::string> resouce{
        this, "resouce",
        plausible::Named<plausible::CarTexture>};  ///< Its texture below "CarTex/".
    Saved<std::string> icon{this, "icon",
                            plausible::Named<plausible::Icon>};  ///< Its picture below "Icon/".
    Saved<Colour> paintcolor{this, "paintcolor"};
};

using GDEItemList = std::vector<std::shared_ptr<GDEItemData>>;

}  // namespace kerbside
