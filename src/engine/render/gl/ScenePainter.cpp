/*
 * Uploads a draw list and draws it in passes: shadows first, then opaque things, the sky and
 * blended things. Prepare must come before Paint with the same list, lighting and shadow map, as
 * it fills the buffers and the depth picture that Paint reads. In between, the caller has to bind
 * its target and set the viewport, because the shadow pass changes both. Use picks a shader
 * variant for each call's look, and Draw sends the indices, counting towards the next flush across
 * calls.
 */
#include "engine/render/gl/ScenePainter.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/Shaders.h"

namespace kerbside {
namespace {

// A look's own texture is on unit 0, which is the active one between calls.
constexpr int shadowUnit = 1;
constexpr int poolUnit = 2;

// Ends on unit 0, or the next look's texture would take the place of the shadow map or the pools.
void BindToUnit(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

/// A software rasteriser pays for every line of a shader, so each holds only what is needed.
std::string DefinesFor(const Look& look, const Lighting& lighting, const ShadowMap& shadows) {
    // The text is also the key of scenePrograms, so the defines are added in one fixed order.
    std::string defines;
    if (look.texture) defines += "#define TEXTURED\n";
    if (!look.lit) return defines;

    defines += "#define LIT\n";
    if (lighting.shadowView && look.shadowed) {
        defines += "#define SHADOWS\n";
        if (shadows.soft) defines += "#define SOFT_SHADOWS\n";
    }
    if (look.pooled && !lighting.pools.picture.Empty()) defines += "#define POOLS\n";
    if (look.spotlit && !lighting.spots.empty())
        defines += fmt::format("#define SPOTS {}\n", lighting.spots.size());
    return defines;
}

void SetSpots(const Program& program, const std::vector<Lighting::Spot>& spots) {
    Vec4 places[Lighting::maxSpots], aims[Lighting::maxSpots], colours[Lighting::maxSpots];
    for (std::size_t i = 0; i < Lighting::maxSpots; ++i) {
        // The vertex shader works out the facing of both spots even when one is lit, so an unused
        // slot gets a place far away, where the direction to it can be normalised.
        const auto spot = i < spots.size() ? spots[i] : Lighting::Spot{.position = Vec3(1e4f)};
        const float edge = std::cos(Radians(spot.angle / 2));
        places[i] = {spot.position, 1 / (spot.range * spot.range)};
        aims[i] = {spot.direction, edge};
        // For a cone of 60 degrees the edge is cos 30 = 0.866 and the rise 1.4 / 0.134, about
        // 10.4, so full light is reached at a cosine of 0.962, well before the axis.
        colours[i] = {spot.light, 1.4f / std::max(1 - edge, 1e-4f)};
    }
    program.Set("uSpotPlace", places, Lighting::maxSpots);
    program.Set("uSpotAim", aims, Lighting::maxSpots);
    program.Set("uSpotColour", colours, Lighting::maxSpots);
}

void SetLighting(const Program& program, const Lighting& lighting, const ShadowMap& shadows) {
    program.Set("uFogPlane", lighting.fogPlane);
    program.Set("uToSun", lighting.toSun);
    program.Set("uSunColour", lighting.sunlight);
    program.Set("uSkyLight", lighting.skyLight);
    program.Set("uGroundLight", lighting.groundLight);
    program.Set("uNight", lighting.night);

    if (lighting.shadowView) {
        // Takes clip coordinates to the range of a texture, depth included: -1 becomes 0, 0
        // becomes 0.5 and 1 stays 1.
        const Mat4 toTexture = glm::scale(glm::translate(Mat4(), Vec3(0.5f)), Vec3(0.5f));
        program.Set("uShadowMap", shadowUnit);
        program.Set("uShadowMatrix", toTexture * lighting.shadowView->viewProjection);
        // Looking up a point moved off the surface keeps a face from shading itself. Soft shadows
        // sample further out and so move it more.
        program.Set("uShadowOffset", lighting.shadowTexel * (shadows.soft ? 1.8f : 1.2f));
        program.Set("uShadowTexel", 1.0f / shadows.side);
    }

    const Vec3 corner = lighting.pools.corner;
    program.Set("uPools", poolUnit);
    program.Set("uPoolArea", Vec4(corner.x, corner.z, 1 / LampPools::side, corner.y));
    SetSpots(program, lighting.spots);
}

}  // namespace

ShadowMap::ShadowMap(int side, bool soft) : side(side), soft(soft) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs this mode: a read then gives the result of a depth comparison, not
    // the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ScenePainter::ScenePainter(TextureStore& textures, FrameCost& cost, bool software)
    : textures(textures),
      cost(cost),
      shadowProgram(shaders::shadow),
      indicesBetweenFlushes(software ? 3 * 3000 : std::numeric_limits<std::uint32_t>::max()) {
    // `kept` goes last, so that its buffer is still the bound one when glBufferData reserves room
    // below.
    SetUp(streamed);
    SetUp(kept);
    glBufferData(GL_ARRAY_BUFFER, DrawList::keptCapacity * sizeof(DrawVertex), nullptr,
                 GL_DYNAMIC_DRAW);
}

void ScenePainter::SetUp(const Vertices& vertices) const {
    glBindVertexArray(vertices.layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices.buffer);
    SetAttribute<DrawVertex>(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
    SetAttribute<DrawVertex>(1, 4, GL_BYTE, offsetof(DrawVertex, normalAndGlow));
    SetAttribute<DrawVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, colour));
    SetAttribute<DrawVertex>(3, 2, GL_FLOAT, offsetof(DrawVertex, uv));
}

void ScenePainter::Prepare(const DrawList& list, const Lighting& lighting,
                           const ShadowMap& shadows) {
    const auto bytes = [](const auto& items) { return std::span(items).size_bytes(); };
    // The index buffer is reached through the bound layout, so this has to come before the indices
    // are stored.
    glBindVertexArray(streamed.layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(list.indices), list.indices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, streamed.buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes(list.streamedVertices), list.streamedVertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, kept.buffer);
    // Sends the new vertices alone, from firstNewKeptVertex on, while the rest of the buffer keeps
    // what earlier lists stored. They must fit within keptCapacity, since glBufferSubData cannot
    // enlarge the buffer.
    glBufferSubData(GL_ARRAY_BUFFER, list.firstNewKeptVertex * sizeof(DrawVertex),
                    bytes(list.newKeptVertices), list.newKeptVertices.data());

    if (const Bitmap& picture = lighting.pools.picture; !picture.Empty()) {
        // Writing into the picture that the frame before still reads would wait for that frame to
        // be finished, so each frame's pools get a texture of their own.
        pools = {};
        glBindTexture(GL_TEXTURE_2D, pools);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, picture.Width(), picture.Height());
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width(), picture.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.Pixels().data());
    }

    if (!lighting.shadowView) return;
    indicesUntilFlush = indicesBetweenFlushes;
    // A texture must not stay bound for reading while it is drawn into.
    BindToUnit(shadowUnit, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadows.framebuffer);
    glViewport(0, 0, shadows.side, shadows.side);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    shadowProgram.Use();
    shadowProgram.Set("uViewProjection", lighting.shadowView->viewProjection);
    for (const DrawList::Call& call : list.shadowCalls) Draw(call);
}

void ScenePainter::Paint(const DrawList& list, const Lighting& lighting, const ShadowMap& shadows) {
    const auto paint = [&](const std::vector<DrawList::Call>& calls) {
        for (const DrawList::Call& call : calls) {
            Use(call.look, list.CameraView(), lighting, shadows);
            Draw(call);
        }
    };

    // Makes the first Use set its program up afresh, as the camera and lighting may have changed
    // since the last Paint.
    programInUse = nullptr;
    indicesUntilFlush = indicesBetweenFlushes;
    BindToUnit(shadowUnit, shadows.depth);
    BindToUnit(poolUnit, pools);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    paint(list.opaqueCalls);

    glDepthMask(GL_FALSE);
    // Puts the sky at depth 1, the farthest value. GL_LEQUAL lets it pass where the buffer still
    // holds a 1 from clearing, and opaque things hide it elsewhere.
    glDepthRangef(1, 1);
    paint(list.skyCalls);
    glDepthRangef(0, 1);

    // The offset lets marks and lamp glows lie directly on a surface.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    paint(list.blendedCalls);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // With the mask still off, the next glClear would leave the depth buffer as it was.
    glDepthMask(GL_TRUE);
}

void ScenePainter::Use(const Look& look, const View& camera, const Lighting& lighting,
                       const ShadowMap& shadows) {
    const std::string defines = DefinesFor(look, lighting, shadows);
    const Program& program =
        scenePrograms.try_emplace(defines, shaders::scene, defines).first->second;
    // Camera and lighting stay the same throughout a Paint, so they are set only when the program
    // changes. The pointer stays valid as variants are added, because a std::map does not move its
    // elements.
    if (std::exchange(programInUse, &program) != &program) {
        program.Use();
        program.Set("uViewProjection", camera.viewProjection);
        SetLighting(program, lighting, shadows);
    }

    program.Set("uFog", lighting.fogColour.WithAlpha(look.fog).ToVector());
    program.Set("uGlow", look.glow);
    program.Set("uCovering", look.blend == Look::Blend::Additive ? 0.0f : 1.0f);
    if (look.texture) glBindTexture(GL_TEXTURE_2D, textures.ForScene(*look.texture));
    (look.blend == Look::Blend::Opaque ? glDisable : glEnable)(GL_BLEND);
}

// With 9000 indices between flushes and none used yet, a call of 21000 is drawn as 9000, 9000 and
// 3000, and the next call has 6000 left before a flush. Both possible intervals are multiples of
// three, so no triangle is split as long as the calls hold whole triangles.
void ScenePainter::Draw(const DrawList::Call& call) {
    glBindVertexArray(call.kept ? kept.layout : streamed.layout);
    for (std::uint32_t done = 0; done < call.indexCount;) {
        const std::uint32_t count = std::min(call.indexCount - done, indicesUntilFlush);
        glDrawElements(
            GL_TRIANGLES, count, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>((call.firstIndex + done) * sizeof(std::uint32_t)));
        cost.AddCall(count);
        done += count;
        indicesUntilFlush -= count;
        if (indicesUntilFlush == 0) {
            glFlush();
            indicesUntilFlush = indicesBetweenFlushes;
        }
    }
}

}  // namespace kerbside
