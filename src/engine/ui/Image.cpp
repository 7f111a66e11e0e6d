/*
 * Paint picks the sprite and the area, then takes one of two ways. A radial fill becomes a fan of
 * points around the centre, with the whole sprite stretched over the area. Otherwise the sprite is
 * sliced into patches, and a straight fill crops each of them against one filled rectangle.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

using Patch = Painter::Patch;

/// Nine patches. The border shrinks evenly when the area is too small for it.
std::vector<Patch> Slice(const Sprite& sprite, const Patch& whole, float borderScale) {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    if (low + high == Vec2(0)) return {whole};

    const Rect& area = whole.area;
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in an area 30 wide leave room for 0.75, so with a borderScale of 1 each
    // becomes 15 wide. The smallest value serves both axes, which keeps the corners in shape; the
    // middle column is then empty and the painter skips it.
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array at{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uv{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};

    std::vector<Patch> patches;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            patches.push_back({{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                               {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}},
                               whole.colour});
        }
    }
    return patches;
}

void Crop(Patch& patch, const Rect& kept) {
    const Rect area = patch.area.Intersection(kept);
    if (!area.IsEmpty()) {
        // The texture is cut in the same proportion as the area, not squeezed: a patch 100 wide
        // with uv 0 to 1 that keeps its first 25 units ends at uv 0.25.
        const Vec2 uvPerUnit = patch.uv.Size() / patch.area.Size();
        patch.uv = {patch.uv.min + (area.min - patch.area.min) * uvPerUnit,
                    patch.uv.max + (area.max - patch.area.max) * uvPerUnit};
    }
    patch.area = area;
}

/// Where a line from the middle, at so many degrees clockwise from the top, leaves the area.
Vec2 EdgePoint(const Rect& area, float degrees) {
    const Vec2 direction(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    // Dividing by the longer part puts the point on the edge of a square, which is then stretched
    // to the area. So 45 degrees meets the corner whatever the area's proportions.
    const float longer = std::max(std::abs(direction.x), std::abs(direction.y));
    return area.Centre() + direction / longer * area.Size() * 0.5f;
}

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("overrideSprite", &Image::overrideSprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("borderScale", &Image::borderScale)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillStart", &Image::fillStart)
        .Field("fillSweep", &Image::fillSweep)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (ShownSprite()) RectOf(*this).SetSize(ShownSprite()->Size());
}

void Image::Paint(Painter& painter) {
    const Asset<Sprite>& shown = ShownSprite();
    const Asset<Texture> texture = shown ? shown->texture : nullptr;
    const Rect area =
        shown && preserveAspect ? FitInside(painter.Area(), shown->Size()) : painter.Area();
    // DrawFan divides by the area's size, so an empty area must not get that far.
    if (area.IsEmpty()) return;
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        PaintSector(painter, area, texture);
        return;
    }

    const Patch whole{.area = area, .colour = colour};
    std::vector<Patch> patches = shown ? Slice(*shown, whole, borderScale) : std::vector{whole};
    if (fill != Fill::None) {
        // The filled part is taken from the whole area, so the cut runs straight across the
        // borders and they keep their size.
        for (Patch& patch : patches) Crop(patch, FilledPart(area));
    }
    painter.Draw(texture, patches);
}

Rect Image::FilledPart(const Rect& area) const {
    const Vec2 missing = area.Size() * (1 - Clamp01(fillAmount));
    Rect part = area;
    if (fill == Fill::Right) part.max.x -= missing.x;
    if (fill == Fill::Left) part.min.x += missing.x;
    if (fill == Fill::Up) part.max.y -= missing.y;
    if (fill == Fill::Down) part.min.y += missing.y;
    return part;
}

void Image::PaintSector(Painter& painter, const Rect& area, const Asset<Texture>& texture) const {
    const float sweep = Clamp(fillSweep, 0, 360) * Clamp01(fillAmount);
    // The fan is laid out clockwise, so an anticlockwise fill starts at its far end: a start of 0
    // and a sweep of 90 run from 270 to 360.
    const float from = Wrap(fill == Fill::Clockwise ? fillStart : fillStart - sweep, 360);
    std::vector<Vec2> fan{area.Centre(), EdgePoint(area, from)};
    // Each corner passed on the way needs its own point, or a triangle would cut it off. From 270
    // to 360 that is the one at 315.
    for (float corner = 45; corner < from + sweep; corner += 90) {
        if (corner > from) fan.push_back(EdgePoint(area, corner));
    }
    fan.push_back(EdgePoint(area, from + sweep));
    painter.DrawFan(texture, {.area = area, .colour = colour}, fan);
}

}  // namespace kerbside
