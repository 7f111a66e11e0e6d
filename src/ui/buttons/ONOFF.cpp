/*
 * Polls a toggle every frame and switches two images to match it, so a state set from outside
 * lasts only where there is no toggle.
 */
#include "ui/buttons/ONOFF.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace kerbside {

namespace {

void Show(Ref<Image> image, bool shown) {
    if (!image) return;
    image->SetEnabled(shown);
    const Vec3 scale(shown ? 1 : 0);
    // With a toggle this runs every frame, so the scale is written only when it has to change.
    if (image->GetTransform().LocalScale() != scale) image->GetTransform().SetLocalScale(scale);
}

}  // namespace

void ONOFF::Describe(TypeInfo<ONOFF>& type) {
    type.Field("on", &ONOFF::on).Field("off", &ONOFF::off).Method("SetState", &ONOFF::SetState);
}

void ONOFF::OnStart() {
    toggle = GetComponent<Toggle>();
}

void ONOFF::OnFrame() {
    if (toggle) SetState(toggle->IsOn());
}

void ONOFF::SetState(bool stateValue) {
    Show(on, stateValue);
    Show(off, !stateValue);
}

}  // namespace kerbside
