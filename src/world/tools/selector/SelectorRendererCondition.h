/*
 * Holds what the renderer filter asks for: three pairs of lists and two flags on the number of
 * materials. All of them apply together, and empty lists with equal flags ask for nothing.
 */
#pragma once

#include "engine/render/Material.h"
#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

/// Culls renderers by the materials that they were given.
class SelectorRendererCondition : public SelectorCondition {
public:
    std::vector<Asset<Material>> exceptMaterials;
    std::vector<Asset<Material>> expectMaterials;
    std::vector<Asset<Texture>> exceptTextures;
    std::vector<Asset<Texture>> expectTextures;
    std::vector<Shader> exceptShaders;
    std::vector<Shader> expectShaders;
    bool requireSingleMatetrial = false;
    bool requireMultiMatetrial = false;
    // Names the texture slot that both texture lists are compared with.
    std::string texturePropertyName = "_MainTex";

    static void Describe(TypeInfo<SelectorRendererCondition>& type);

    void Reset() override { ResetFor("Renderer"); }
    void CullResult() override;
};

}  // namespace kerbside
