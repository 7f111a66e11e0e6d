#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/FrameCost.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

namespace kerbside {

/// The sun's depth picture.
class ShadowMap {
public:
    ShadowMap(int side, bool soft);

    const int side;
    const bool soft;  ///< Whether its edges are worth blurring with several samples.
    GlTexture depth;
    GlFramebuffer framebuffer;
};

/// Hands a finished `DrawList` to the graphics card.
class ScenePainter {
public:
    ScenePainter(TextureStore& textures, FrameCost& cost, bool software);

    /// Stores the list's vertices and the lamp pools, and draws the shadows. Leaves another
    /// framebuffer bound.
    void Prepare(const DrawList& list, const Lighting& lighting, const ShadowMap& shadows);

    /// Draws the prepared list into the bound framebuffer's viewport.
    void Paint(const DrawList& list, const Lighting& lighting, const ShadowMap& shadows);

private:
    struct Vertices {
        GlVertexArray layout;
        GlBuffer buffer;
    };

    void SetUp(const Vertices& vertices) const;
    void Use(const Look& look, const View& camera, const Lighting& lighting,
             const ShadowMap& shadows);
    void Draw(const DrawList::Call& call);

    TextureStore& textures;
    FrameCost& cost;
    Program shadowProgram;
    std::map<std::string, Program> scenePrograms;  ///< By their defines.
    const Program* programInUse = nullptr;

    /// A software rasteriser sorts triangles on one thread and fills them on the others, but starts
    /// filling only when it is flushed.
    const std::uint32_t indicesBetweenFlushes;
    std::uint32_t indicesUntilFlush = 0;

    GlBuffer indices;
    Vertices kept;
    Vertices streamed;
    GlTexture pools;
};

}  // namespace kerbside
