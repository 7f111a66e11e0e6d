#pragma once

#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Material;
class Renderer;

/// Swaps one of a vehicle's materials for one drawn at random.
class RandomSkin : public Component {
public:
    Asset<Material> sourceMaterial;  ///< The one that it is authored with.
    std::vector<Asset<Material>> targetMaterialList;
    std::vector<Ref<Renderer>> targetRendererList;

    static void Describe(TypeInfo<RandomSkin>& type);

    /// Draws a material and puts it on. With none to draw from, nothing changes.
    void RandomSkip();
    /// Puts the material drawn last on every renderer.
    void ReplaceWheelMaterial();
    static void ReplaceMaterialArray(std::vector<Asset<Material>>& current,
                                     const Asset<Material>& old, const Asset<Material>& targetNew);

    /// For designers: lists every renderer at or below this object.
    void GetRendererList();

    void OnStart() override { RandomSkip(); }

private:
    Asset<Material> randomMaterial;
    Asset<Material> nowUsedMaterial;
};

}  // namespace kerbside
