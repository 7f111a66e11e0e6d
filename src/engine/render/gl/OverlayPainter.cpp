/*
 * Gathers an overlay's shapes into batches that share a texture, a kind of shader and a clip, and
 * draws each batch with one call. Paint goes over the shapes twice: first to tell the texture
 * store which textures will show, then to fill the batches through Add and BatchFor. Both passes
 * ask ShownBounds, so they agree on which shapes to leave out. Without a depth test, the order of
 * the batches alone decides what covers what.
 */
#include "engine/render/gl/OverlayPainter.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/gl/Shaders.h"

namespace kerbside {
namespace {

// Needs at least one corner, because the first seeds both ends of the box.
Rect BoundsOf(std::span<const OverlayVertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const OverlayVertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

// One corner with some opacity is enough to keep a shape. The shader multiplies the outline by the
// corner's alpha too, so no outline is lost here.
bool IsInvisible(std::span<const OverlayVertex> corners) {
    return std::all_of(corners.begin(), corners.end(),
                       [](const OverlayVertex& corner) { return corner.colour.a == 0; });
}

Rect ClipOf(const OverlayStyle& style, const Rect& screen) {
    // Whole pixels suit glScissor, which takes integers: a clip from 10.4 to 99.6 becomes 10 to
    // 100.
    const Rect wanted = style.clip.value_or(screen).Intersection(screen);
    return {glm::round(wanted.min), glm::round(wanted.max)};
}

/// Where it shows, and none if it does not.
std::optional<Rect> ShownBounds(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                                const Rect& screen) {
    const Rect bounds = BoundsOf(corners).Intersection(ClipOf(style, screen));
    if (bounds.IsEmpty() || IsInvisible(corners)) return std::nullopt;
    return bounds;
}

}  // namespace

OverlayPainter::OverlayPainter(TextureStore& textures, FrameCost& cost)
    : textures(textures),
      cost(cost),
      pictureProgram(shaders::overlay),
      textProgram(shaders::overlay, "#define DISTANCE_FIELD\n") {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute<Vertex>(0, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, outlineColour));
    SetAttribute<Vertex>(4, 2, GL_FLOAT, offsetof(Vertex, edge));
}

void OverlayPainter::Paint(const Overlay& overlay, PixelSize screen) {
    const Vec2 size(screen.width, screen.height);
    std::vector<Texture*> shown;
    for (const Overlay::Shape& shape : overlay.Shapes()) {
        if (ShownBounds(shape.style, overlay.VerticesOf(shape), {{}, size}))
            shown.push_back(shape.style.texture.get());
    }
    textures.Prepare(std::move(shown), true);

    batches.clear();
    for (const Overlay::Shape& shape : overlay.Shapes()) {
        Add(shape.style, overlay.VerticesOf(shape), {{}, size});
    }

    glViewport(0, 0, screen.width, screen.height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const auto& [state, covered, vertices] : batches) {
        const Program& program = state.distanceField ? textProgram : pictureProgram;
        program.Use();
        program.Set("uScreen", size);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        // The shader puts y = 0 at the bottom of the viewport, where glScissor also counts from,
        // so the clip needs no flipping.
        glScissor(state.clip.min.x, state.clip.min.y, state.clip.Width(), state.clip.Height());
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, vertices.size());
        cost.AddCall(vertices.size());
    }
    // Left on, the scissor would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPainter::Add(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                         const Rect& screen) {
    const std::optional<Rect> bounds = ShownBounds(style, corners, screen);
    if (!bounds) return;
    const Rect clip = ClipOf(style, screen);

    const auto [texture, area] = textures.ForOverlay(style.texture.get());
    const DistanceField field = style.distanceField.value_or(DistanceField{});
    // The shader mixes the outline colour into the soft edge even at width 0, so the style's
    // colour is dropped in that case.
    const Pixel outline = field.outlineWidth > 0 ? field.outlineColour : Pixel{};
    // An alphaPerPixel of 0.125 gives 8 pixels to a unit of alpha. The lower bound keeps 0 from
    // being divided by.
    const Vec2 edge(1 / std::max(field.alphaPerPixel, 1e-4f), field.outlineWidth);

    Batch& batch = BatchFor({texture, style.distanceField.has_value(), clip}, *bounds);
    batch.covered.push_back(*bounds);
    for (const auto& [position, uv, colour] : corners) {
        batch.vertices.push_back({position, area.min + uv * area.Size(), colour, outline, edge});
    }
}

// Goes from the newest batch to the oldest and compares the state before the overlap, because
// shapes within a batch keep their order. Say A covers x from 0 to 10 and B from 20 to 30: another
// shape with A's state at 40 to 50 passes B and joins A, while at 25 to 35 it overlaps B and
// starts a new batch. The reference holds until the next batch is added.
OverlayPainter::Batch& OverlayPainter::BatchFor(const State& state, const Rect& bounds) {
    // A shape may be drawn earlier than its turn, as long as it passes nothing that it overlaps.
    const auto overlaps = [&](const Rect& other) { return !bounds.Intersection(other).IsEmpty(); };
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->state == state) return *batch;
        if (std::any_of(batch->covered.begin(), batch->covered.end(), overlaps)) break;
    }
    return batches.emplace_back(Batch{state});
}

}  // namespace kerbside
