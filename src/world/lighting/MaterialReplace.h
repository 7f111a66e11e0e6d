#pragma once

#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Light;
class Material;
class MeshRenderer;

/// A designer's tool that dresses everything under a root for day or for night.
class MaterialReplace : public Component {
public:
    using Materials = std::vector<Asset<Material>>;

    Materials nightMaterialList;
    Materials dayMaterialList;  ///< Each is the counterpart of the night material at its index.
    std::vector<Ref<MeshRenderer>> mapRendererList;
    std::vector<Ref<Light>> mapPointLightList;
    Ref<Transform> root;
    std::string parentKeyStr;  ///< Searches take only objects whose parent's name contains this.

    static void Describe(TypeInfo<MaterialReplace>& type);

    /// Fills `mapRendererList`.
    void SearchChildrenTargetType();
    /// Fills `mapPointLightList`.
    void SearchChildrenPointLightTargetType();

    void ChangeToDay();
    void ChangeToNight();
    void TogglePointLightOn() { SetLightsActive(true); }
    void TogglePointLightOff() { SetLightsActive(false); }

private:
    template <class T>
    std::vector<Ref<T>> Search() const;
    void Replace(const Materials& from, const Materials& to) const;
    void SetLightsActive(bool active) const;
};

}  // namespace kerbside
