#pragma once

#include <vector>

#include "engine/math/Colour.h"
#include "world/roads/RoadLayout.h"

namespace kerbside {

struct SubMesh;

/// Gives its object's `MeshRenderer` a profile drawn along the tile's road: asphalt, a painted
/// line, a pavement, an embankment.
class RoadStrip : public Component {
public:
    RoadLayout::Guide along = RoadLayout::Guide::Centre;
    /// From left to right: metres to the right, metres up, and 1 where that height is taken from
    /// the plain instead of the road.
    std::vector<Vec3> profile;
    Colour colour;
    float mottle = 0;  ///< By how much one dash may be darker than the next, 0 to 1.
    float glow = 0;    ///< How much it shines at night, 0 to 1.
    Vec2 dash;         ///< Metres drawn and metres left out, in turn; zero for an unbroken strip.
    Vec2 skip;         ///< Dashes between these two distances are left out.

    static void Describe(TypeInfo<RoadStrip>& type);

    void OnStart() override;

private:
    void Draw(const Polyline& line, float from, float to, Colour shade, SubMesh& mesh) const;
};

}  // namespace kerbside
