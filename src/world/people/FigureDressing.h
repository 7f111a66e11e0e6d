#pragma once

#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Material;
class Renderer;
class Texture;

/// Picks one of three uniforms, for every figure that wears the material.
class RandomPoliceMan : public Component {
public:
    Asset<Material> clothMaterial;
    std::vector<Asset<Texture>> cloths;

    static void Describe(TypeInfo<RandomPoliceMan>& type);

    void OnStart() override;
};

/// Puts the figure into a state when it starts.
class PoliceAnimatorCtrl : public Component {
public:
    std::string clipName;

    static void Describe(TypeInfo<PoliceAnimatorCtrl>& type);

    void OnStart() override;
};

/// Keeps a figure out of sight at first.
class PoliceHide : public Component {
public:
    std::vector<Ref<Renderer>> renders;
    float hideTime = 1;  ///< Seconds of game time.

    static void Describe(TypeInfo<PoliceHide>& type);

    void Show() { SetShown(true); }

    void OnStart() override;

private:
    void SetShown(bool shown);
};

}  // namespace kerbside
