/*
 * Lays a picture on flat ground by following the four corner rays of a square beam from the object
 * to the ground level. Corners does the geometry for both the bounds and the drawing, so the two
 * agree.
 */
#include "engine/render/Projector.h"

#include "engine/render/SpriteLook.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Projector::Describe(TypeInfo<Projector>& type) {
    type.Base<Renderer>()
        .Field("sprite", &Projector::sprite)
        .Field("colour", &Projector::colour)
        .Field("angle", &Projector::angle)
        .Field("range", &Projector::range)
        .Field("groundLevel", &Projector::groundLevel)
        .Field("additive", &Projector::additive);
}

Bounds Projector::WorldBounds() const {
    Bounds mark;
    for (const Vec3& corner : Corners()) mark.Add(corner);
    return mark;
}

void Projector::Draw(DrawList& list, const DrawList::Sight& sight) {
    list.AddQuad(Corners(), SpriteLook(sprite, additive), colour, sight.distance);
}

std::array<Vec3, 4> Projector::Corners() const {
    constexpr float clearance = 0.03f;  // Above road markings.
    const Vec3 origin = GetTransform().Position();
    // An origin below the ground counts as lying on it, which keeps lengths from going negative.
    const float height = std::max(origin.y - groundLevel, 0.0f);
    const float spread = std::tan(Radians(angle / 2));
    const auto corner = [&](float x, float y) {
        const Vec3 ray = Normalised(GetTransform().DirectionToWorld({x * spread, y * spread, 1}));
        // From a height of 6, a ray with y of -0.6 runs 10 metres. A level or rising ray never
        // lands, so it takes the full range and avoids a division by zero.
        const float length = ray.y < 0 ? std::min(height / -ray.y, range) : range;
        return Flat(origin + ray * length) + axis::up * (groundLevel + clearance);
    };
    return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

}  // namespace kerbside
