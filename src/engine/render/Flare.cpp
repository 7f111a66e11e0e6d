/*
 * Draws a glow as two billboards that share a centre, a wide faint one and a smaller one at full
 * strength. That strength, worked out afresh on each call, sets their opacity and decides whether
 * the flare has any bounds at all.
 */
#include "engine/render/Flare.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/SpriteLook.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Flare::Describe(TypeInfo<Flare>& type) {
    type.Base<Renderer>()
        .Field("colour", &Flare::colour)
        .Field("size", &Flare::size)
        .Field("nightOnly", &Flare::nightOnly);
}

Bounds Flare::WorldBounds() const {
    if (Strength() <= 0) return {};
    const Vec3 centre = GetTransform().Position();
    return {centre - size / 2, centre + size / 2};
}

void Flare::Draw(DrawList& list, const DrawList::Sight&) {
    // It floats in front of its lamp, which would otherwise cut it in half.
    const Vec3 centre =
        MoveTowards(GetTransform().Position(), list.CameraView().position, size * 0.3f);
    const Look look = SpriteLook(nullptr, true);
    list.AddBillboard(centre, Vec2(size), 0, look, colour.WithAlpha(Strength() * 0.7f));
    list.AddBillboard(centre, Vec2(size * 0.35f), 0, look, colour.WithAlpha(Strength()));
}

float Flare::Strength() const {
    // A colour alpha of 0.8 at a night of 0.5 gives 0.4, of which the wide billboard gets 0.28.
    return colour.a * (nightOnly ? Atmosphere::CurrentNight() : 1);
}

}  // namespace kerbside
