/*
 * Filters renderers by the number of their materials, then by the materials, their textures and
 * their shaders. ByMaterial turns a way of reading one material into the match that CullByLists
 * wants, so the three list passes differ only in what they read. Each pass works on what the last
 * one left.
 */
#include "world/tools/selector/SelectorRendererCondition.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

/// Matches a renderer when `property` gives the entry for one of its materials.
auto ByMaterial(auto property) {
    // One matching material decides for the whole renderer. With materials A and B, excepting B
    // drops it, while expecting A keeps it. The property is captured by value because the returned
    // lambda outlives the parameter.
    return [property](const Renderer& renderer, const auto& entry) {
        return std::ranges::any_of(renderer.SharedMaterials(),
                                   [&](const Asset<Material>& material) {
                                       // The null check has to come first, as the texture and
                                       // shader readers dereference the material. An empty slot
                                       // thus matches no entry, not even an empty one.
                                       return material && property(material) == entry;
                                   });
    };
}

}  // namespace

void SelectorRendererCondition::Describe(TypeInfo<SelectorRendererCondition>& type) {
    using Self = SelectorRendererCondition;
    type.Base<SelectorCondition>()
        .Field("exceptMaterials", &Self::exceptMaterials)
        .Field("expectMaterials", &Self::expectMaterials)
        .Field("exceptTextures", &Self::exceptTextures)
        .Field("expectTextures", &Self::expectTextures)
        .Field("exceptShaders", &Self::exceptShaders)
        .Field("expectShaders", &Self::expectShaders)
        .Field("requireSingleMatetrial", &Self::requireSingleMatetrial)
        .Field("requireMultiMatetrial", &Self::requireMultiMatetrial)
        .Field("texturePropertyName", &Self::texturePropertyName);
}

void SelectorRendererCondition::CullResult() {
    const auto texture = [&](const Asset<Material>& material) {
        return material->TextureNamed(texturePropertyName);
    };
    const auto shader = [](const Asset<Material>& material) { return material->shader; };

    KeepIf<Renderer>([&](const Renderer& renderer) {
        // This counts slots, including those without a material.
        return CountFits(renderer.SharedMaterials().size(), requireSingleMatetrial,
                         requireMultiMatetrial);
    });
    CullByLists<Renderer>(exceptMaterials, expectMaterials, ByMaterial(std::identity()));
    CullByLists<Renderer>(exceptTextures, expectTextures, ByMaterial(texture));
    CullByLists<Renderer>(exceptShaders, expectShaders, ByMaterial(shader));
}

}  // namespace kerbside
