#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class AxisButton;
class Image;

/// The gear selector: decides whether the pedal drives forwards or backwards.
class DirCtrl : public Component {
public:
    Ref<AxisButton> button;  ///< The pedal.
    Ref<Image> dButton;
    Ref<Image> rButton;

    static void Describe(TypeInfo<DirCtrl>& type);

    void OnUp() { Select(true); }
    void OnDown() { Select(false); }

    void OnStart() override { OnUp(); }

private:
    void Select(bool forward);
};

}  // namespace kerbside
