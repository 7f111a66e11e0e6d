/*
 * Collects flat shapes as triangles in one shared vertex array, with a record for each shape of
 * its style and its run of vertices. Rectangles become quads, and quads become triangles, so
 * VerticesOf always yields triples when AddTriangles was given them.
 */
#include "engine/render/Overlay.h"

namespace kerbside {

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners) {
    if (corners.empty()) return;
    // Recorded before the vertices go in, while the array's size is still the index of the first.
    shapes.push_back({style, vertices.size(), corners.size()});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void Overlay::AddQuads(const OverlayStyle& style, std::span<const OverlayVertex> corners) {
    // Corners beyond the last full four are dropped: 9 corners make 2 quads, or 12 vertices.
    const std::size_t quads = corners.size() / 4;
    if (quads == 0) return;
    shapes.push_back({style, vertices.size(), quads * 6});
    for (std::size_t quad = 0; quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[quad * 4 + corner]);
    }
}

void Overlay::AddRect(const OverlayStyle& style, const Rect& area, const Colour& colour) {
    const Pixel pixel = ToPixel(colour);
    const OverlayVertex corners[] = {{area.min, {0, 0}, pixel},
                                     {{area.max.x, area.min.y}, {1, 0}, pixel},
                                     {area.max, {1, 1}, pixel},
                                     {{area.min.x, area.max.y}, {0, 1}, pixel}};
    AddQuads(style, corners);
}

void Overlay::Clear() {
    shapes.clear();
    vertices.clear();
}

std::span<const OverlayVertex> Overlay::VerticesOf(const Shape& shape) const {
    return std::span(vertices).subspan(shape.firstVertex, shape.vertexCount);
}

}  // namespace kerbside
