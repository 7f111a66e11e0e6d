/*
 * Draws a sprite either as a billboard or as a quad fixed in its object's plane, and reports
 * bounds that suit the choice.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteLook.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("colour", &SpriteRenderer::colour)
        .Field("size", &SpriteRenderer::size)
        .Field("additive", &SpriteRenderer::additive)
        .Field("facesCamera", &SpriteRenderer::facesCamera);
}

Bounds SpriteRenderer::WorldBounds() const {
    // A billboard can turn any way, so its box reaches half the diagonal along each axis: 2.5 for
    // a size of 3 by 4. A fixed quad has no depth, and a negative size still gives a valid box.
    const Vec3 half = facesCamera ? Vec3(Length(size) / 2) : Vec3(glm::abs(size) / 2.0f, 0);
    return Bounds{-half, half}.Transformed(GetTransform().Matrix());
}

void SpriteRenderer::Draw(DrawList& list, const DrawList::Sight& sight) {
    const Transform& transform = GetTransform();
    const Look look = SpriteLook(sprite, additive);
    if (facesCamera) {
        // Takes only the object's position and scale; its rotation plays no part.
        list.AddBillboard(transform.Position(), size * Vec2(transform.Scale()), 0, look, colour);
        return;
    }

    // Takes -1 or 1 on each axis, for the edges of the quad.
    const auto corner = [&](float x, float y) {
        return transform.PointToWorld({Vec2(x, y) * size / 2.0f, 0});
    };
    list.AddQuad({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, look, colour,
                 sight.distance);
}

}  // namespace kerbside
