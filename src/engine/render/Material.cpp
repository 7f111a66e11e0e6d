/*
 * Turns a material's YAML file into a Material by matching each key to a field; keys that the file
 * leaves out keep the class defaults. A file that is not found gives null, while an unknown key,
 * shader or picture is reported through the value that came with it.
 */
#include "engine/render/Material.h"

#include "engine/base/Enums.h"
#include "engine/base/Yaml.h"
#include "engine/render/Texture.h"

namespace kerbside {

Asset<Material> Material::Load(const std::string& name) {
    const auto file = Resources::Locate("materials/" + name + ".yaml");
    if (!file) return nullptr;

    const Value source = yaml::Load(*file);
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : source.Entries()) {
        if (key == "shader") {
            const auto shader = ParseEnum<Shader>(value.AsText());
            if (!shader) value.Fail("there is no shader " + value.AsText());
            material->shader = *shader;
        } else if (key == "_Color") {
            material->colour = value.AsColour();
        } else if (key == "_MainTex") {
            material->texture = Resources::Find<Texture>(value.AsText());
            // A picture that is named must exist, but a material without this key simply has no
            // texture.
            if (!material->texture) value.Fail("there is no picture " + value.AsText());
        } else if (key == "tiling") {
            material->tiling = value.AsVec2();
        } else if (key == "glow") {
            material->glow = value.AsFloat();
        } else if (key == "fog") {
            material->fog = value.AsFloat();
        } else if (key == "doubleSided") {
            material->doubleSided = value.AsBool();
        } else if (key == "_Tint") {
            material->tint = value.AsColour();
        } else if (key == "_Rotation") {
            material->rotation = value.AsFloat();
        } else {
            // Misspelt keys end here rather than being skipped, so a new field needs a branch
            // above before files can use it.
            value.Fail("a material has no " + key);
        }
    }
    return material;
}

Asset<Texture> Material::TextureNamed(std::string_view property) const {
    return property == "_MainTex" ? texture : nullptr;
}

}  // namespace kerbside
