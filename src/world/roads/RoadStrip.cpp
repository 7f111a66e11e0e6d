/*
 * Builds one mesh by sweeping a profile along the tile's guide lines, and hands it to the object's
 * renderer. Each line is divided into dashes, or is one long dash, and Draw covers each dash with
 * quads between neighbouring stations and neighbouring profile points.
 */
#include "world/roads/RoadStrip.h"

#include <random>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

constexpr float textureSize = 8;

/// The corners go clockwise as seen from the front.
void AddQuad(SubMesh& mesh, const std::array<Vec3, 4>& corners, Colour colour, float glow) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // The cross product of the diagonals gives all four corners one normal, even if the quad is
    // slightly twisted.
    const Vec3 normal = Normalised(Cross(corners[2] - corners[0], corners[3] - corners[1]));
    for (const Vec3& corner : corners) {
        mesh.vertices.push_back({corner,
                                 normal,
                                 Vec2(corner.x, corner.z) / textureSize,
                                 {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), 255},
                                 glow});
    }
    // Two triangles share the diagonal from 0 to 2, and their indices start after the vertices
    // already in the mesh.
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + corner);
}

}  // namespace

void RoadStrip::Describe(TypeInfo<RoadStrip>& type) {
    type.Field("along", &RoadStrip::along)
        .Field("profile", &RoadStrip::profile)
        .Field("colour", &RoadStrip::colour)
        .Field("mottle", &RoadStrip::mottle)
        .Field("glow", &RoadStrip::glow)
        .Field("dash", &RoadStrip::dash)
        .Field("skip", &RoadStrip::skip);
}

void RoadStrip::OnStart() {
    SubMesh mesh{.slot = "surface"};
    // The default seed gives the same shades each time.
    std::minstd_rand shades;
    for (const Polyline& line : GetComponentInParents<RoadLayout>()->Lines(along)) {
        // A whole number of dashes, so that the rhythm carries on into the next tile.
        const float period = dash.x > 0 ? dash.x + dash.y : line.Length();
        // A line of 42 metres with dashes of 6 and gaps of 4 has 4.2 periods, so it gets 4 of 10.5
        // metres. Without dashes the period is the whole line and the count 1.
        const float count = std::max(1.0f, std::round(line.Length() / period));
        const float step = line.Length() / count;
        // Half a gap at either end makes a whole one where two tiles meet. In that example it is
        // 2.1 metres, and the first dash runs from 2.1 to 8.4.
        const float margin = step * dash.y / period / 2;
        for (float i = 0; i < count; ++i) {
            const float from = i * step + margin;
            const float to = (i + 1) * step - margin;
            // A dash that reaches even partly into the range is dropped whole.
            if (to > skip.x && from < skip.y) continue;
            const float shade = 1 - mottle * static_cast<float>(shades() % 100) / 100;
            Draw(line, from, to, colour * Colour{shade, shade, shade}, mesh);
        }
    }
    ModelData data;
    data.parts.emplace_back().nearMeshes.push_back(std::move(mesh));
    GetComponent<MeshRenderer>()->SetModel(std::make_shared<Model>(std::move(data)));
}

void RoadStrip::Draw(const Polyline& line, float from, float to, Colour shade,
                     SubMesh& mesh) const {
    const auto corner = [&](float station, size_t index) {
        const Vec3 point = profile[index];
        Vec3 position = line.PointAt(station) + line.RightAt(station) * point.x;
        // With z at 0 the height is added to the road's; with 1 the road's own height cancels out.
        // On a road 5 metres up, a y of 0.2 gives 5.2 or 0.2.
        position.y = position.y * (1 - point.z) + point.y;
        return position;
    };
    const std::vector<float> stations = line.Stations(from, to);
    for (size_t s = 1; s < stations.size(); ++s) {
        for (size_t p = 1; p < profile.size(); ++p) {
            AddQuad(mesh,
                    {corner(stations[s - 1], p - 1), corner(stations[s], p - 1),
                     corner(stations[s], p), corner(stations[s - 1], p)},
                    shade, glow);
        }
    }
}

}  // namespace kerbside
