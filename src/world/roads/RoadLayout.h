#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/spline/Course.h"

namespace kerbside {

class Spline;

/// Where the road runs on a tile. Its surfaces, colliders, lane and scenery are all measured from
/// this one description; see docs/roads.md. Everything is in the tile's own space.
class RoadLayout : public Component {
public:
    enum class Guide { Centre, Kerbs };

    Course centre;
    /// Pairs of a distance along the centre and the distance from there to either kerb.
    std::vector<Vec2> halfWidths{{0, 6}};
    /// For a road whose edges do not follow its centre. Each has the road on its left.
    std::vector<Course> kerbs;
    /// Pairs of a distance driven and how far right of the centre the lane runs there. Without
    /// any, it runs half-way to the kerb.
    std::vector<Vec2> laneOffsets;
    /// Beside a raised road, the distances from the centre at which the ground starts to fall, and
    /// at which it has reached the plain.
    Vec2 embankment{12, 17};

    static void Describe(TypeInfo<RoadLayout>& type);

    /// Kerbs have the road on their left.
    const std::vector<Polyline>& Lines(Guide guide) const;
    /// From the nearest kerb; its side is negative on the road.
    Polyline::Bearing BearingFromKerb(Vec3 point) const;
    float GroundHeight(Vec3 point) const;

    /// Lays the lane's spline for traffic that comes from the side of this world position.
    void LayLane(Vec3 origin);
    Ref<Spline> Lane() const { return lane; }
    /// Whether the lane runs against the centre's course.
    bool IsReversed() const { return reversed; }

    void OnStart() override;

private:
    const Polyline& Centre() const { return Lines(Guide::Centre).front(); }

    mutable std::vector<Polyline> centreLines;
    mutable std::vector<Polyline> kerbLines;
    Ref<Spline> lane;
    bool reversed = false;
};

}  // namespace kerbside
