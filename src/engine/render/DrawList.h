#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/image/Bitmap.h"
#include "engine/render/Model.h"
#include "engine/render/View.h"

namespace kerbside {

class Texture;

/// What the triangles of one draw call have in common. Colour is not part of it, since that
/// travels with the vertices.
struct Look {
    enum class Blend : std::uint8_t { Opaque, Alpha, Additive };

    Texture* texture = nullptr;
    Blend blend = Blend::Opaque;
    bool lit = false;
    /// Whether it lies where the sun's shadows are drawn, where spotlights reach and where lamps
    /// cast pools of light. What they miss is spared the price of working them out.
    bool shadowed = false;
    bool spotlit = false;
    bool pooled = false;
    float glow = 0;
    float fog = 1;

    bool operator==(const Look&) const = default;
};

/// A vertex in world space.
struct DrawVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normalAndGlow{};
    Pixel colour;
    Vec2 uv;
};

/// Everything that one camera draws, merged into as few draw calls as there are looks.
///
/// Vertices are moved into world space here, so objects need no call of their own. Those of things
/// that stand still are *kept* on the graphics card from frame to frame; the rest are *streamed*.
/// Triangles that face away are dropped here too, which halves the work of a software rasteriser.
class DrawList {
public:
    static constexpr std::uint32_t keptCapacity = 500'000;  ///< Vertices.

    /// How an object takes part in the frame.
    struct Sight {
        bool seen = false;
        bool castsShadow = false;
        float distance = 0;
        bool shadowed = false;  ///< See `Look`.
        bool spotlit = false;
        bool pooled = false;
        bool fogged = false;  ///< Wholly hidden in the fog, but for its outline.
        /// Seen against the ground or a sky below the horizon, which beyond the fog are its colour
        /// too.
        bool belowHorizon = false;
    };

    struct Paint {
        Look look;
        Colour colour;
        Vec2 tiling{1};
        bool doubleSided = false;
    };

    /// A still object's note of where a mesh's vertices are kept. It discards them when it moves.
    struct KeptMesh {
        int generation = 0;
        std::uint32_t firstVertex = 0;
        Colour colour;      ///< As kept.
        Colour lastColour;  ///< As last drawn.
        Vec2 tiling;
    };

    struct Call {
        Look look;
        bool kept = false;  ///< Which vertices its indices refer to.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Triangles smaller than this are left out.
    struct Grain {
        float seen = 0;    ///< Square metres, as they appear from one metre away.
        float shadow = 0;  ///< Square metres, as they appear to the sun.
    };

    void Begin(const View& cameraView, Vec3 towardsSun, Grain smallest);

    const View& CameraView() const { return camera; }

    /// `kept` is null for an object that moves.
    void AddMesh(const Model::Mesh& mesh, const Mat4& matrix, const Paint& paint,
                 const Sight& sight, KeptMesh* kept);
    /// A flat, unlit quadrilateral that shows the whole texture, from its bottom left corner round
    /// to its top left. It is seen from both sides.
    void AddQuad(const std::array<Vec3, 4>& corners, const Look& look, Colour colour,
                 float distance);
    /// A quadrilateral that faces the camera. `roll` is in degrees.
    void AddBillboard(Vec3 centre, Vec2 size, float roll, const Look& look, Colour colour);
    /// Behind everything else; later triangles cover earlier ones.
    void AddSky(std::span<const DrawVertex> triangles, Look::Blend blend);

    /// Sorts what was added into the calls below.
    void Finish();

    std::vector<Call> shadowCalls, opaqueCalls, skyCalls, blendedCalls;
    std::vector<std::uint32_t> indices;
    std::vector<DrawVertex> streamedVertices;
    std::vector<DrawVertex> newKeptVertices;  ///< To be stored from `firstNewKeptVertex` on.
    std::uint32_t firstNewKeptVertex = 0;

private:
    /// A run of `gathered` indices.
    struct Item {
        Call call;
        float distance = 0;
    };

    bool Keep(const Model::Mesh& mesh, const Mat4& matrix, const Paint& paint, KeptMesh& kept);
    void Emit(const std::vector<Item>& items, std::vector<Call>& calls);
    static void GroupByLook(std::span<Item> items);

    View camera;
    Vec3 toSun;
    Grain grain;
    std::vector<std::uint32_t> gathered;
    std::vector<Item> shadowItems, opaqueItems, skyItems, blendedItems;
    int generation = 1;
    bool keptOverflowed = false;
};

}  // namespace kerbside
