#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

// Decorations whose colour keeps changing from the moment they start.
namespace kerbside {

class Flare;
class Light;
class Material;

/// Takes its object's mesh through a translucent red, green and yellow.
class ColorDoor : public Component {
public:
    Asset<Material> mat;  ///< The renderer's own.

    void OnStart() override;
};

/// Fades its object's mesh to a translucent grey and back.
class Pai : public Component {
public:
    Asset<Material> mat;  ///< The renderer's own.

    void OnStart() override;
};

/// Flashes a flare red.
class AlarmLamp : public Component {
public:
    Ref<Flare> light;

    static void Describe(TypeInfo<AlarmLamp>& type);

    void OnStart() override;
};

/// Takes its object's light through red, green and blue, and back.
class LightChange : public Component {
public:
    Ref<Light> slight;

    void OnStart() override;
};

}  // namespace kerbside
