#pragma once

#include "engine/content/Template.h"
#include "world/roads/RoadLayout.h"

namespace kerbside {

/// Lines the tile's road with copies of a piece one metre long, each stretched to reach the next:
/// the boxes of a pavement, of a raised deck, or of the road's bounds.
class RoadLining : public Component {
public:
    Template piece;
    RoadLayout::Guide along = RoadLayout::Guide::Kerbs;
    float offset = 0;        ///< Metres to the right.
    float tolerance = 0.2f;  ///< Metres by which a piece may cut a curve.

    static void Describe(TypeInfo<RoadLining>& type);

    void OnCreate() override;
};

}  // namespace kerbside
