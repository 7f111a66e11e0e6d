/*
 * Paints lamps into a top-down picture around a camera, then tells whether a box may lie in their
 * light. The constructor fixes the area, Add blends a lamp in and marks the coarse cells it
 * touches, and Reach looks at those cells alone, so it must be asked after the lamps are added.
 */
#include "engine/render/LampPools.h"

namespace kerbside {
namespace {

constexpr float texel = LampPools::side / LampPools::resolution;
constexpr float fadeWidth = 40;

}  // namespace

LampPools::LampPools(const View& camera) {
    const Vec3 centre = camera.position + Flat(camera.Forward()) * (side / 2 - fadeWidth);
    // Whole texels, here 1 m, keep a still lamp at the same place within its texel as the camera
    // moves; otherwise its pool would shimmer.
    corner = glm::floor((centre - Vec3(side, height, side) / 2.0f) / texel) * texel;
}

void LampPools::Add(Vec3 position, float range, Vec3 light) {
    const Vec3 inArea = position - corner;
    const Vec2 centre = Vec2(inArea.x, inArea.z) / texel - 0.5f;
    const float radius = std::clamp(range, texel, side / 8) / texel;

    // Lamps fade out before they reach the edge, whose texels stand for everything beyond.
    const float toEdge =
        std::min({centre.x, centre.y, resolution - centre.x, resolution - centre.y});
    // A lamp 24 texels from the edge with a radius of 10 gets (24 - 10 - 4) / 20 = 0.5. One that
    // passes the test below lies wholly inside the picture, so the loops need no bounds checks.
    const float presence = Clamp01((toEdge - radius - 4) * texel / (fadeWidth / 2));
    if (presence <= 0) return;

    if (picture.Empty()) picture = Bitmap(resolution, resolution);
    const Vec3 peak = glm::max(light, 0.0f) * (presence * 255 / brightest);
    const std::uint8_t level = ToByte(inArea.y / height);
    const glm::ivec2 low(glm::floor(centre - radius));
    const glm::ivec2 high(glm::ceil(centre + radius));
    for (int y = low.y / texelsInCell; y <= high.y / texelsInCell; ++y) {
        for (int x = low.x / texelsInCell; x <= high.x / texelsInCell; ++x)
            litCells.set(y * cellsAcross + x);
    }
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = (Vec2(x, y) - centre) / radius;
            // Halfway out this is 0.75, which cubed leaves 0.42 of the peak.
            const float falloff = std::max(1 - glm::dot(offset, offset), 0.0f);
            Pixel& pixel = picture.At(x, y);
            // Overlapping pools add up, and the cap at 255 keeps the sum from wrapping in its
            // byte.
            const glm::u8vec3 sum(glm::min(
                Vec3(pixel.r, pixel.g, pixel.b) + peak * (falloff * falloff * falloff), 255.0f));
            pixel = {sum.r, sum.g, sum.b, std::max(pixel.a, level)};
        }
    }
}

bool LampPools::Reach(const Bounds& bounds) const {
    if (litCells.none() || bounds.IsEmpty()) return false;

    const float cell = texelsInCell * texel;
    // A texel to spare, for the picture's texels are sampled at their centres.
    const auto index = [&](float metres) {
        return std::clamp(static_cast<int>(std::floor(metres / cell)), 0, cellsAcross - 1);
    };
    // Beyond the picture's edge nothing is lit, which the clamped edge cells agree with.
    const int lowX = index(bounds.min.x - corner.x - texel);
    const int highX = index(bounds.max.x - corner.x + texel);
    const int lowZ = index(bounds.min.z - corner.z - texel);
    const int highZ = index(bounds.max.z - corner.z + texel);
    for (int z = lowZ; z <= highZ; ++z) {
        for (int x = lowX; x <= highX; ++x) {
            // Cells are 16 m wide, so a box can count as reached without touching a pool.
            if (litCells.test(z * cellsAcross + x)) return true;
        }
    }
    return false;
}

}  // namespace kerbside
