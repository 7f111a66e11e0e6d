#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kerbside {

struct ModelVertex {
    glm::vec3 position{};     ///< Metres from the part's pivot.
    glm::vec3 normal{};       ///< Unit length.
    glm::vec2 uv{};           ///< (0, 0) is a texture's bottom left corner; textures repeat.
    glm::u8vec4 colour{255};  ///< sRGB and opacity; the material's colour and texture multiply it.
    float glow = 0;           ///< How much of its colour the vertex gives off at night, 0 to 1.
};

/// The triangles of a part that share a material.
struct SubMesh {
    std::string slot;          ///< Such as "paint" or "road"; empty for plain vertex colours.
    bool translucent = false;  ///< Its vertices are not opaque: blend it, and cast no shadow.
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< For each triangle, cross(b - a, c - a) points outward.
};

/// A box along the axes, empty until it has been given a point.
struct ModelBounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    void Include(glm::vec3 point);
    bool IsEmpty() const { return min.x > max.x; }
};

/// A piece of a model that can be shown or moved by itself, such as a door.
struct ModelPart {
    std::string name;    ///< Empty for the main part.
    glm::vec3 pivot{};   ///< In the model's space.
    ModelBounds bounds;  ///< Around the pivot.
    std::vector<SubMesh> nearMeshes;
    /// Drawn instead of `nearMeshes` from afar. Absent when the part looks the same at any
    /// distance, empty when it is too small to be seen from there.
    std::optional<std::vector<SubMesh>> farMeshes;
};

/// A simple solid that stands for some of a model's shapes, for physics rather than for drawing.
struct ModelCollider {
    enum Kind : std::uint8_t {
        Box,      ///< Fills its bounds.
        Post,     ///< An upright round post within its bounds.
        Foliage,  ///< Fills its bounds, but blocks only the view.
    };

    std::uint8_t kind = Box;
    ModelBounds bounds;  ///< In the model's space.
};

/// A model as `bake` writes it and the game loads it; see docs/models.md.
struct ModelData {
    std::vector<ModelPart> parts;
    ModelBounds bounds;  ///< Of all parts, each standing at its pivot.
    std::vector<ModelCollider> colliders;

    const ModelPart* FindPart(std::string_view name) const;

    std::string Encode() const;
    /// None when `bytes` is not a complete, consistent model.
    static std::optional<ModelData> Decode(std::string_view bytes);
};

}  // namespace kerbside
