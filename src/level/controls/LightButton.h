#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// A light switch that remembers its position.
class LightButton : public Component {
public:
    Ref<Transform> freash;  ///< What shows that it is on.
    bool isOpen = true;
    Ref<SceneObject> light;
    Ref<SceneObject> light1;

    static void Describe(TypeInfo<LightButton>& type);

    /// Takes the remembered position, which at first is off.
    void Init();
    void Click();
    void Open();
    void Close();

private:
    void Show() { isOpen ? Open() : Close(); }
};

}  // namespace kerbside
