#pragma once

#include <vector>

#include "engine/base/Resources.h"

namespace kerbside {

class Material;
template <class T>
class TypeInfo;

/// The materials that differ from one environment to the next.
struct SceneMaterials {
    Asset<Material> road;
    Asset<Material> roadTwoSide;  ///< The pavements.
    Asset<Material> ground;
    std::vector<Asset<Material>> cliffs;
    std::vector<Asset<Material>> trees;

    static void Describe(TypeInfo<SceneMaterials>& type);

    // Both copy texture and colour, wherever both sides have a material.
    static void SetMainTexture(const SceneMaterials& target, const SceneMaterials& source);
    static void SetMainTexture(const Asset<Material>& target, const Asset<Material>& source);
};

}  // namespace kerbside
