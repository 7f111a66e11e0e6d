#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/image/Bitmap.h"
#include "engine/math/Rect.h"

namespace kerbside {

class Texture;

struct OverlayVertex {
    Vec2 position{};  ///< Pixels from the bottom left corner of the screen.
    Vec2 uv{};        ///< 0 to 1 across the texture, from its bottom left corner.
    Pixel colour{255, 255, 255, 255};
};

/// Reads a texture's alpha as a distance from a glyph's edge, which lies at 0.5.
struct DistanceField {
    /// By how much alpha changes from one screen pixel to the next, at the size drawn.
    float alphaPerPixel = 0.1f;
    float outlineWidth = 0;  ///< Screen pixels.
    Pixel outlineColour{};   ///< Its alpha is multiplied by the vertices'.

    bool operator==(const DistanceField&) const = default;
};

struct OverlayStyle {
    std::shared_ptr<Texture> texture{};  ///< None for plain colour.
    std::optional<Rect> clip{};          ///< Pixels.
    std::optional<DistanceField> distanceField{};
};

/// The flat shapes drawn over a frame, later ones on top. Shapes are merged into few draw calls
/// however they alternate, so callers need not sort them.
class Overlay {
public:
    struct Shape {
        OverlayStyle style;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    /// Three vertices to a triangle, in either winding.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners);
    /// Four vertices to a quadrilateral, in order around it.
    void AddQuads(const OverlayStyle& style, std::span<const OverlayVertex> corners);
    /// The whole texture, stretched over `area`.
    void AddRect(const OverlayStyle& style, const Rect& area, const Colour& colour);

    void Clear();

    std::span<const Shape> Shapes() const { return shapes; }
    std::span<const OverlayVertex> VerticesOf(const Shape& shape) const;

private:
    std::vector<Shape> shapes;
    std::vector<OverlayVertex> vertices;
};

}  // namespace kerbside
