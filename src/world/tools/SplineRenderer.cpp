/*
 * Builds a flat strip of triangles along a spline once, at the start, and sets it as the
 * component's own model. Each station on the line yields one vertex per side. Without a spline, or
 * with fewer than two points, no model is set.
 */
#include "world/tools/SplineRenderer.h"

#include "engine/render/Model.h"
#include "engine/scene/TypeInfo.h"
#include "engine/spline/Spline.h"

namespace kerbside {

void SplineRenderer::Describe(TypeInfo<SplineRenderer>& type) {
    type.Base<MeshRenderer>().Field("width", &SplineRenderer::width);
}

void SplineRenderer::OnStart() {
    const Ref<Spline> spline = GetComponent<Spline>();
    const Polyline line = spline ? spline->Line() : Polyline();
    if (line.Points().size() < 2) return;

    SubMesh ribbon;
    for (const float along : line.Stations(0, line.Length())) {
        for (const float side : {-width / 2, width / 2}) {
            const Vec3 point = line.PointAt(along) + line.RightAt(along) * side;
            ribbon.vertices.push_back({GetTransform().PointToLocal(point), axis::up});
        }
    }
    // Vertices 0 and 1 belong to the first station, 2 and 3 to the next, which gives the triangles
    // 0-2-3 and 0-3-1. Adding 3 to the index, not taking it from the size, keeps an empty list
    // from wrapping around.
    for (uint32_t left = 0; left + 3 < ribbon.vertices.size(); left += 2) {
        for (const uint32_t step : {0u, 2u, 3u, 0u, 3u, 1u}) ribbon.indices.push_back(left + step);
    }
    ModelData data;
    data.parts.emplace_back().nearMeshes.push_back(std::move(ribbon));
    SetModel(std::make_shared<Model>(std::move(data)));
}

}  // namespace kerbside
