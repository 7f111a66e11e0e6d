#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Text;

/// The fuel gauge. It opens the refill dialog when it hears that the tank is empty.
class OiShowlPanel : public Component {
public:
    Ref<Text> pesentText;
    Ref<Image> pesentImage;
    Ref<Text> remainText;  ///< The time until the tank is full, while it is not.

    static void Describe(TypeInfo<OiShowlPanel>& type);

    void OnBuyOil();

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> dialog;
};

}  // namespace kerbside
