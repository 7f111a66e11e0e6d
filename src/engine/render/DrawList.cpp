#include "engine/render/DrawList.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace kerbside {
namespace {

/// How much larger the smallest triangle drawn is, for what lies wholly in the fog.
constexpr float fogGrain = 8;

/// Normals turn with the cofactors of a matrix, which exist even when a scale is zero.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const float handedness = Sign(Dot(x, Cross(y, z)));
    return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * handedness;
}

/// A point or a direction in the object's own space, times some positive number.
Vec4 IntoObject(const Mat4& matrix, Vec4 point) {
    const float volume = std::abs(glm::determinant(glm::mat3(matrix)));
    return {(Vec3(point) - Vec3(matrix[3]) * point.w) * NormalMatrix(matrix), point.w * volume};
}

void AppendVertices(std::vector<DrawVertex>& target, const Model::Mesh& mesh, const Mat4& matrix,
                    const DrawList::Paint& paint) {
    const glm::mat3 linear(matrix);
    const Vec3 origin(matrix * Vec4(mesh.offset, 1));
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    const glm::ivec4 tint(glm::max(paint.colour.ToVector(), 0.0f) * 256.0f);
    const auto byte = [](float value) { return static_cast<std::int8_t>(value); };

    const std::size_t first = target.size();
    target.resize(first + mesh.source->vertices.size());
    DrawVertex* out = target.data() + first;
    for (const ModelVertex& vertex : mesh.source->vertices) {
        Vec3 normal = normalMatrix * vertex.normal;
        normal *= 127 / std::sqrt(Dot(normal, normal) + 1e-30f);
        const glm::u8vec4 colour(glm::min(glm::ivec4(vertex.colour) * tint >> 8, 255));
        *out++ = {origin + linear * vertex.position,
                  {byte(normal.x), byte(normal.y), byte(normal.z), byte(vertex.glow * 127)},
                  {colour.r, colour.g, colour.b, colour.a},
                  vertex.uv * paint.tiling};
    }
}

/// Appends the triangles that face `eye` by at least `least`: twice the area that they show it,
/// times their distance if it is a point.
void AppendFacing(std::vector<std::uint32_t>& target, const Model::Mesh& mesh,
                  std::uint32_t firstVertex, Vec4 eye, float least) {
    const std::size_t first = target.size();
    target.resize(first + mesh.planes.size() * 3);
    std::uint32_t* out = target.data() + first;
    const std::uint32_t* in = mesh.source->indices.data();
    for (const Vec4& plane : mesh.planes) {
        // Writing every triangle and keeping half is quicker than a branch that cannot be
        // predicted.
        for (int corner = 0; corner < 3; ++corner) out[corner] = firstVertex + *in++;
        out += 3 * (glm::dot(plane, eye) >= least);
    }
    target.resize(out - target.data());
}

bool CanMerge(const DrawList::Call& a, const DrawList::Call& b) {
    return a.look == b.look && a.kept == b.kept;
}

}  // namespace

void DrawList::Begin(const View& cameraView, Vec3 towardsSun, Grain smallest) {
    camera = cameraView;
    toSun = towardsSun;
    grain = smallest;

    firstNewKeptVertex += newKeptVertices.size();
    if (keptOverflowed) {
        // What is still in sight will be kept again; the rest has been left behind.
        ++generation;
        firstNewKeptVertex = 0;
        keptOverflowed = false;
    }
    newKeptVertices.clear();
    streamedVertices.clear();
    gathered.clear();
    for (auto* items : {&shadowItems, &opaqueItems, &skyItems, &blendedItems}) items->clear();
}

void DrawList::AddMesh(const Model::Mesh& mesh, const Mat4& matrix, const Paint& paint,
                       const Sight& sight, KeptMesh* kept) {
    const bool opaque = paint.look.blend == Look::Blend::Opaque;
    const bool castsShadow = sight.castsShadow && opaque;
    if ((!sight.seen && !castsShadow) || paint.colour.a <= 0) return;

    const bool isKept = kept && Keep(mesh, matrix, paint, *kept);
    const std::uint32_t firstVertex = isKept ? kept->firstVertex : streamedVertices.size();
    if (!isKept) AppendVertices(streamedVertices, mesh, matrix, paint);

    const auto gather = [&](std::vector<Item>& items, const Look& look, Vec4 eye, float least) {
        const std::uint32_t first = gathered.size();
        AppendFacing(gathered, mesh, firstVertex, IntoObject(matrix, eye),
                     paint.doubleSided ? std::numeric_limits<float>::lowest() : least);
        const std::uint32_t count = gathered.size() - first;
        if (count > 0) items.push_back({{look, isKept, first, count}, sight.distance});
    };
    const bool lostInFog = sight.fogged && sight.belowHorizon && paint.look.fog >= 1;
    if (sight.seen && !lostInFog) {
        float least = 2 * grain.seen * sight.distance * sight.distance * sight.distance;
        Look look = paint.look;
        if (sight.fogged && look.fog >= 1) {
            // Only the fog's colour shows, which no light changes. Small triangles add nothing
            // but to the outline, so even fewer are worth their price.
            look.lit = false;
            look.glow = 0;
            least *= fogGrain;
        }
        look.shadowed = sight.shadowed && look.lit;
        look.spotlit = sight.spotlit && look.lit;
        look.pooled = sight.pooled && look.lit;
        gather(opaque ? opaqueItems : blendedItems, look, camera.eye, least);
    }
    if (castsShadow) gather(shadowItems, {}, Vec4(toSun, 0), 2 * grain.shadow);
}

bool DrawList::Keep(const Model::Mesh& mesh, const Mat4& matrix, const Paint& paint,
                    KeptMesh& kept) {
    if (kept.generation == generation) {
        // A mesh whose colour is changing is streamed until the colour has come to rest.
        const bool steady = std::exchange(kept.lastColour, paint.colour) == paint.colour;
        if (kept.colour == paint.colour && kept.tiling == paint.tiling) return true;
        if (!steady) return false;
    }

    const std::uint32_t firstVertex = firstNewKeptVertex + newKeptVertices.size();
    if (firstVertex + mesh.source->vertices.size() > keptCapacity) {
        keptOverflowed = true;
        return false;
    }
    kept = {generation, firstVertex, paint.colour, paint.colour, paint.tiling};
    AppendVertices(newKeptVertices, mesh, matrix, paint);
    return true;
}

void DrawList::AddQuad(const std::array<Vec3, 4>& corners, const Look& look, Colour colour,
                       float distance) {
    const Pixel pixel = ToPixel(colour);
    if (pixel.a == 0) return;

    const std::uint32_t firstVertex = streamedVertices.size();
    const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) streamedVertices.push_back({corners[i], {}, pixel, uvs[i]});

    blendedItems.push_back(
        {{look, false, static_cast<std::uint32_t>(gathered.size()), 6}, distance});
    for (const int corner : {0, 1, 2, 0, 2, 3}) gathered.push_back(firstVertex + corner);
}

void DrawList::AddBillboard(Vec3 centre, Vec2 size, float roll, const Look& look, Colour colour) {
    const Quat facing = camera.rotation * AngleAxis(roll, axis::forward);
    const Vec3 right = facing * axis::right * (size.x / 2);
    const Vec3 up = facing * axis::up * (size.y / 2);
    AddQuad({centre - right - up, centre + right - up, centre + right + up, centre - right + up},
            look, colour, Distance(camera.position, centre));
}

void DrawList::AddSky(std::span<const DrawVertex> triangles, Look::Blend blend) {
    const std::uint32_t first = gathered.size();
    const std::uint32_t count = triangles.size();
    skyItems.push_back({{{.blend = blend, .fog = 0}, false, first, count}});
    gathered.resize(first + count);
    std::iota(gathered.begin() + first, gathered.end(), streamedVertices.size());
    streamedVertices.insert(streamedVertices.end(), triangles.begin(), triangles.end());
}

void DrawList::Finish() {
    std::stable_partition(shadowItems.begin(), shadowItems.end(),
                          [](const Item& item) { return item.call.kept; });

    // Near things first, so that what they hide is never shaded.
    std::stable_sort(opaqueItems.begin(), opaqueItems.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    GroupByLook(opaqueItems);

    // Added light looks the same in any order, so only what covers is drawn from back to front.
    const auto firstAdditive = std::stable_partition(
        blendedItems.begin(), blendedItems.end(),
        [](const Item& item) { return item.call.look.blend == Look::Blend::Alpha; });
    std::stable_sort(blendedItems.begin(), firstAdditive,
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    GroupByLook({firstAdditive, blendedItems.end()});

    indices.clear();
    Emit(shadowItems, shadowCalls);
    Emit(opaqueItems, opaqueCalls);
    Emit(skyItems, skyCalls);
    Emit(blendedItems, blendedCalls);
}

void DrawList::GroupByLook(std::span<Item> items) {
    struct Group {
        std::vector<Item> items;
        std::uint32_t indexCount = 0;
    };
    std::vector<Group> groups;
    for (const Item& item : items) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& candidate) {
            return CanMerge(candidate.items[0].call, item.call);
        });
        if (group == groups.end()) group = groups.emplace(group);
        group->items.push_back(item);
        group->indexCount += item.call.indexCount;
    }

    // Groups with few triangles tend to be the ground, which everything else stands in front of.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.indexCount > b.indexCount; });
    auto out = items.begin();
    for (const Group& group : groups) out = std::copy(group.items.begin(), group.items.end(), out);
}

void DrawList::Emit(const std::vector<Item>& items, std::vector<Call>& calls) {
    calls.clear();
    for (const auto& [call, distance] : items) {
        if (calls.empty() || !CanMerge(calls.back(), call)) {
            calls.push_back({call.look, call.kept, static_cast<std::uint32_t>(indices.size()), 0});
        }
        const auto first = gathered.begin() + call.firstIndex;
        indices.insert(indices.end(), first, first + call.indexCount);
        calls.back().indexCount += call.indexCount;
    }
}

}  // namespace kerbside
