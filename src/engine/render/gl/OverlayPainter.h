/*
 * Declares the painter that sorts overlay shapes into batches of like state and sends each batch
 * to GL as one draw call.
 */
#pragma once

#include <vector>

#include "engine/render/FrameCost.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

namespace kerbside {

/// Draws an `Overlay` into the bound framebuffer.
class OverlayPainter {
public:
    OverlayPainter(TextureStore& textures, FrameCost& cost);

    void Paint(const Overlay& overlay, PixelSize screen);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel colour;
        Pixel outlineColour;
        // x is screen pixels to a unit of the field's alpha, y the outline's width in pixels.
        Vec2 edge;
    };

    /// What the shapes of one draw call have in common.
    struct State {
        GLuint texture = 0;
        bool distanceField = false;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        // The clipped bounds of each shape in the batch, which tell whether a later shape may be
        // drawn ahead of it.
        std::vector<Rect> covered;
        std::vector<Vertex> vertices;
    };

    void Add(const OverlayStyle& style, std::span<const OverlayVertex> corners, const Rect& screen);
    Batch& BatchFor(const State& state, const Rect& bounds);

    // Held by reference, so the store must outlive the painter.
    TextureStore& textures;
    FrameCost& cost;
    Program pictureProgram;
    Program textProgram;
    GlVertexArray layout;
    GlBuffer buffer;
    std::vector<Batch> batches;
};

}  // namespace kerbside
