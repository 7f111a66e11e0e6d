/*
 * Maps shapes from a graphic's own space to screen pixels, multiplies their colours by the
 * inherited tint, and hands them to the overlay with the inherited clip. Patches go as quads and
 * fans as triangles, and both get their corners from Vertex.
 */
#include "engine/ui/Painter.h"

namespace kerbside {

// The overlay and the appearance are held by reference and must outlive the painter. The matrix
// and origin are worked out once, so later moves of the rectangle do not show.
Painter::Painter(Overlay& overlay, const RectTransform& rect, const Appearance& appearance)
    : overlay(overlay),
      appearance(appearance),
      area(rect.LocalRect()),
      toScreen(glm::mat2(rect.Matrix()) * appearance.zoom),
      origin(Vec2(rect.Position()) * appearance.zoom + appearance.shift) {}

void Painter::Draw(std::shared_ptr<Texture> texture, std::span<const Patch> patches) {
    AddPatches({std::move(texture), appearance.clip}, patches);
}

void Painter::DrawGlyphs(std::shared_ptr<Texture> texture, std::span<const Patch> patches,
                         float fieldWidth, float spread) {
    if (patches.empty()) return;
    // The field's measures turn from units into pixels: a fieldWidth of 4 at 2 pixels a unit gives
    // 1/8 of alpha per pixel. The outline's colour comes from the first patch alone.
    const DistanceField field{
        .alphaPerPixel = 1 / (fieldWidth * PixelsPerUnit()),
        .outlineWidth = spread * PixelsPerUnit(),
        .outlineColour = ToPixel((patches.front().colour * appearance.tint).WithAlpha(1))};
    AddPatches({std::move(texture), appearance.clip, field}, patches);
}

void Painter::DrawFan(std::shared_ptr<Texture> texture, const Patch& patch,
                      std::span<const Vec2> fan) {
    std::vector<OverlayVertex> corners;
    // Points 0, 1, 2, 3 give the triangles 0 1 2 and 0 2 3; fewer than three points give none.
    for (size_t i = 2; i < fan.size(); ++i) {
        for (const Vec2& point : {fan[0], fan[i - 1], fan[i]}) {
            const Vec2 fraction = (point - patch.area.min) / patch.area.Size();
            corners.push_back(
                Vertex(point, patch.uv.min + patch.uv.Size() * fraction, patch.colour));
        }
    }
    overlay.AddTriangles({std::move(texture), appearance.clip}, corners);
}

OverlayVertex Painter::Vertex(Vec2 point, Vec2 uv, Colour colour) const {
    return {origin + toScreen * point, uv, ToPixel(colour * appearance.tint)};
}

void Painter::AddPatches(const OverlayStyle& style, std::span<const Patch> patches) {
    std::vector<OverlayVertex> corners;
    corners.reserve(patches.size() * 4);
    for (const auto& [box, uv, colour] : patches) {
        // Slicing and cropping leave empty patches behind, and they are dropped here.
        if (box.IsEmpty()) continue;
        corners.push_back(Vertex(box.min, uv.min, colour));
        corners.push_back(Vertex({box.max.x, box.min.y}, {uv.max.x, uv.min.y}, colour));
        corners.push_back(Vertex(box.max, uv.max, colour));
        corners.push_back(Vertex({box.min.x, box.max.y}, {uv.min.x, uv.max.y}, colour));
    }
    overlay.AddQuads(style, corners);
}

}  // namespace kerbside
