#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Toggle;

/// Shows one of two images, by the state of the toggle beside it.
class ONOFF : public Component {
public:
    Ref<Image> on;
    Ref<Image> off;

    static void Describe(TypeInfo<ONOFF>& type);

    void OnStart() override;
    void OnFrame() override;

    void SetState(bool stateValue);

private:
    Ref<Toggle> toggle;
};

}  // namespace kerbside
