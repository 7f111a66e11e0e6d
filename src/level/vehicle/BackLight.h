#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Car;
class SpriteRenderer;

/// A rear lamp's sprite, which lights up under the handbrake and when driving towards its side.
class BackLight : public Component {
public:
    Ref<Car> targetCar;  ///< By default the one at its root.
    bool isRight = false;
    float darkAlpha = 0;  ///< While it is not lit; at night the player record says.

    static void Describe(TypeInfo<BackLight>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    bool IsLit() const;

    Ref<SpriteRenderer> sprender;
};

}  // namespace kerbside
