#pragma once

#include <span>

#include "engine/render/Overlay.h"
#include "engine/ui/UiElement.h"

namespace kerbside {

/// Takes one graphic's shapes, in its own space, onto the screen with what it inherits.
class Painter {
public:
    /// Part of a texture, stretched over an area.
    struct Patch {
        Rect area;
        Rect uv{Vec2(0), Vec2(1)};
        Colour colour;
    };

    Painter(Overlay& overlay, const RectTransform& rect, const Appearance& appearance);

    /// The graphic's own rectangle.
    const Rect& Area() const { return area; }
    float PixelsPerUnit() const { return Length(toScreen[1]); }

    /// Without a texture they are plain.
    void Draw(std::shared_ptr<Texture> texture, std::span<const Patch> patches);
    /// Draws distance fields, whose alpha goes from 0 to 1 over `fieldWidth` units, with their
    /// edges moved outwards by `spread` units.
    void DrawGlyphs(std::shared_ptr<Texture> texture, std::span<const Patch> patches,
                    float fieldWidth, float spread);
    /// Draws the part of a patch that a fan of triangles about the first point covers.
    void DrawFan(std::shared_ptr<Texture> texture, const Patch& patch, std::span<const Vec2> fan);

private:
    OverlayVertex Vertex(Vec2 point, Vec2 uv, Colour colour) const;
    void AddPatches(const OverlayStyle& style, std::span<const Patch> patches);

    Overlay& overlay;
    const Appearance& appearance;
    Rect area;
    glm::mat2 toScreen;
    Vec2 origin;
};

}  // namespace kerbside
