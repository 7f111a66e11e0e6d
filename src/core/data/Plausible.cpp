/*
 * Tells whether a name leads to an existing asset by looking it up under the folder of its kind; a
 * scene texture is sought by the name exactly as given.
 */
#include "core/data/Plausible.h"

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace kerbside::plausible {

bool Icon(const std::string& name) {
    return Resources::Find<Sprite>("Icon/" + name) != nullptr;
}

bool CarTexture(const std::string& name) {
    return Resources::Find<Texture>("CarTex/" + name) != nullptr;
}

bool SceneTexture(const std::string& name) {
    return Resources::Find<Texture>(name) != nullptr;
}

bool ShowBus(const std::string& name) {
    return Template("ShowBus/" + name).Exists();
}

}  // namespace kerbside::plausible
