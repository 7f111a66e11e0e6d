/*
 * Each guide line of the parent layout is shifted sideways and thinned to few points, and every
 * pair of neighbouring points then gets one copy of the piece.
 */
#include "world/roads/RoadLining.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RoadLining::Describe(TypeInfo<RoadLining>& type) {
    type.Field("piece", &RoadLining::piece)
        .Field("along", &RoadLining::along)
        .Field("offset", &RoadLining::offset)
        .Field("tolerance", &RoadLining::tolerance);
}

void RoadLining::OnCreate() {
    for (const Polyline& guide : GetComponentInParents<RoadLayout>()->Lines(along)) {
        const Polyline line = guide.Shifted([&](float) { return offset; }).Simplified(tolerance);
        const std::vector<Vec3>& points = line.Points();
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec3 span = points[i] - points[i - 1];
            Transform& copy = Instantiate(piece, {.parent = GetTransform()})->GetTransform();
            // Half a span back from its end is its middle: for a span from 0 to 10, the piece sits
            // at 5 with a Z scale of 10.
            copy.SetLocalPosition(points[i] - span / 2.0f);
            copy.SetLocalRotation(LookRotation(span));
            copy.SetLocalScale({1, 1, Length(span)});
        }
    }
}

}  // namespace kerbside
