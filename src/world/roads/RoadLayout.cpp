/*
 * Turns the courses of a road tile into lines. The centre and kerb lines are traced once and
 * cached, and serve the queries about kerbs and ground height. The lane is a spline laid from a
 * fresh trace, and can be laid again when the tile is entered from another side.
 */
#include "world/roads/RoadLayout.h"

#include "engine/scene/TypeInfo.h"
#include "engine/spline/ControlPoint.h"
#include "engine/spline/Spline.h"
#include "world/traffic/TrafficPointInfo.h"

namespace kerbside {

namespace {

constexpr float pointSpacing = 4;
constexpr float roundness = 0.025f;

/// Eases from key to key, and holds the outer ones.
float Eased(const std::vector<Vec2>& keys, float at) {
    // Keys are pairs of distance and value, in rising distance. With (0, 4) and (10, 8), 2.5 gives
    // 4.625, 5 gives 6 and 12 gives 8; no keys give 0.
    float value = keys.empty() ? 0 : keys.front().y;
    for (size_t i = 1; i < keys.size() && at > keys[i - 1].x; ++i) {
        value = Lerp(keys[i - 1].y, keys[i].y, glm::smoothstep(keys[i - 1].x, keys[i].x, at));
    }
    return value;
}

}  // namespace

void RoadLayout::Describe(TypeInfo<RoadLayout>& type) {
    type.Field("centre", &RoadLayout::centre)
        .Field("halfWidths", &RoadLayout::halfWidths)
        .Field("kerbs", &RoadLayout::kerbs)
        .Field("laneOffsets", &RoadLayout::laneOffsets)
        .Field("embankment", &RoadLayout::embankment);
}

const std::vector<Polyline>& RoadLayout::Lines(Guide guide) const {
    // Built on the first call only, so later changes to the courses or widths do not show.
    if (centreLines.empty()) {
        const Polyline traced = centre.Trace();
        centreLines.push_back(traced.Simplified(roundness));
        for (const Course& kerb : kerbs) kerbLines.push_back(kerb.Trace());
        if (kerbs.empty()) {
            // The second line is reversed so that the road lies on the same side of both.
            kerbLines = {
                traced.Shifted([&](float at) { return Eased(halfWidths, at); }),
                traced.Shifted([&](float at) { return -Eased(halfWidths, at); }).Reversed()};
        }
        for (Polyline& kerb : kerbLines) kerb = kerb.Simplified(roundness);
    }
    return guide == Guide::Centre ? centreLines : kerbLines;
}

Polyline::Bearing RoadLayout::BearingFromKerb(Vec3 point) const {
    std::optional<Polyline::Bearing> nearest;
    for (const Polyline& kerb : Lines(Guide::Kerbs)) {
        const Polyline::Bearing bearing = kerb.BearingOf(point);
        if (!nearest || std::abs(bearing.side) < std::abs(nearest->side)) nearest = bearing;
    }
    // There is a nearest one in every case: without kerb courses, Lines makes two kerbs from the
    // widths.
    return *nearest;
}

float RoadLayout::GroundHeight(Vec3 point) const {
    const Polyline::Bearing bearing = Centre().BearingOf(point);
    // The height is full at embankment.x from the centre and gone at embankment.y: with (10, 30),
    // a distance of 15 leaves 0.75 of it.
    return bearing.foot.y * InverseLerp(embankment.y, embankment.x, std::abs(bearing.side));
}

void RoadLayout::LayLane(Vec3 origin) {
    Polyline driven = centre.Trace();
    const Vec3 from = GetTransform().PointToLocal(origin);
    // The lane starts at the end nearer to the origin; a tie keeps the course's own direction.
    reversed = Distance(from, driven.Points().back()) < Distance(from, driven.Points().front());
    if (reversed) driven = driven.Reversed();
    const Polyline line = driven.Shifted([&](float at) {
        if (!laneOffsets.empty()) return Eased(laneOffsets, at);
        // Widths are measured from the start of the course, so a reversed drive reads them
        // backwards: 20 along a line of 100 looks up 80. Halving the half-width puts the lane in
        // the middle of its side.
        return Eased(halfWidths, reversed ? driven.Length() - at : at) / 2;
    });

    if (lane) DestroyNow(lane->GetObject());
    lane = CreateObject("Lane", GetTransform())->AddComponent<Spline>();
    // At least one step, as the loop divides by it. A length of 130 gives 32.5, rounded to 33
    // steps and so 34 points, about 3.94 apart.
    const float steps = std::max(1.0f, std::round(line.Length() / pointSpacing));
    for (float step = 0; step <= steps; ++step) {
        const Ref<ControlPoint> point =
            lane->Append(GetTransform().PointToWorld(line.PointAt(line.Length() * step / steps)));
        if (step == steps) point->AddComponent<TrafficPointInfo>();
    }
}

void RoadLayout::OnStart() {
    // Serves a tile that was not entered before it started, such as a road's start tile; its lane
    // runs forwards.
    if (!lane) LayLane(GetTransform().PointToWorld(centre.start));
}

}  // namespace kerbside
