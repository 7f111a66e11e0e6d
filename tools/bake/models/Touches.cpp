/*
 * Reworks an item's finished faces by the keys it holds, in a fixed order however they are
 * written. Dropping and jittering come before smoothing, so the normals fit the shape that is
 * left. The tint steps multiply into the corners and build on one another. Backs are made last, so
 * they copy all of the earlier work.
 */
#include "bake/models/Touches.h"

#include <utility>

namespace kerbside::bake {
namespace {

void Drop(Surface& surface, Vec3 direction) {
    // A cosine of 0.95 lets a face lean about 18 degrees from the direction and still be dropped.
    std::erase_if(surface, [&](const Face& face) { return Dot(face.Normal(), direction) > 0.95f; });
}

void Mottle(Surface& surface, float amount, Chance& chance) {
    for (Face& face : surface) {
        // One draw serves the whole face, so its corners keep their relative tints; an amount of
        // 0.1 gives 0.9 to 1.1.
        const float factor = 1 + chance.Between(-amount, amount);
        for (Corner& corner : face.corners) corner.tint *= factor;
    }
}

void Shade(Surface& surface, float height, float amount) {
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            // With height 2 and amount 0.4, the factor is 0.6 at y = 0, 0.8 at y = 1 and 1 at y =
            // 2.
            corner.tint *= Lerp(1 - amount, 1, corner.position.y / height);
        }
    }
}

void Project(Surface& surface, const Value& uv) {
    uv.AllowKeys({"facing", "size", "at"});
    const Mat4 frame = FacingFrame(DirectionNamed(uv.Get("facing", "front").AsText(), uv));
    const Vec2 size = uv["size"].AsVec2(), middle = uv.Get("at", 0).AsVec2();
    for (Face& face : surface) {
        // Marks the face and skips it if it was mapped before, so the earliest mapping wins.
        if (std::exchange(face.mapped, true)) continue;
        for (Corner& corner : face.corners) {
            // With the vector on the left, the product measures the position along the frame's
            // axes. At size 2 and middle 0, -1 to 1 becomes 0 to 1.
            corner.uv = (Vec2(Vec4(corner.position, 0) * frame) - middle) / size + 0.5f;
        }
    }
}

}  // namespace

void ApplyTouches(Item& item, Surface& surface) {
    for (const Value& word : OneOrMany(item.Raw("drop"))) {
        Drop(surface, DirectionNamed(item.scope.Word(word), word));
    }
    if (item.Has("jitter")) Jitter(surface, item["jitter"].AsVec3(), item.scope.chance.Next());
    if (item.Flag("smooth")) Smooth(surface);
    if (item.Has("tint")) {
        const Value tint = item["tint"];
        Tint(surface, tint.IsText() ? Vec3(tint.AsColour().ToVector()) : tint.AsVec3());
    }
    if (item.Has("mottle")) Mottle(surface, item["mottle"].AsFloat(), item.scope.chance);
    if (item.Has("shade")) {
        const Vec2 shade = item["shade"].AsVec2();
        Shade(surface, shade[0], shade[1]);
    }
    if (item.Has("uv")) Project(surface, item["uv"]);
    if (item.Flag("twoSided")) {
        Surface backs = surface;
        for (Face& face : backs) face.Flip();
        Append(surface, std::move(backs));
    }
}

void Tint(Surface& surface, Vec3 factor) {
    for (Face& face : surface) {
        for (Corner& corner : face.corners) corner.tint *= factor;
    }
}

}  // namespace kerbside::bake
