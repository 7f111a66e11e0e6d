#pragma once

#include <optional>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Material;

/// Turns the sky slowly from a random start, and leaves its shared material as it found it.
class SkyBoxRotation : public Component {
public:
    float rotationSpeed = 5;      ///< Degrees a second.
    bool ignoreTimeScale = true;  ///< It goes on turning while the game is paused.
    Asset<Material> skyBoxMaterial;

    static void Describe(TypeInfo<SkyBoxRotation>& type);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::optional<float> oldRotation;
    float currentRotation = 0;
};

}  // namespace kerbside
