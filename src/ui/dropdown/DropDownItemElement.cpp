/*
 * Keeps the text and the on/off state of one drop-down line. Toggle announces a change through the
 * event, while SetToggleWithoutEvent is the silent way in, which DropDownItem uses to make the
 * marks follow its value. Both end in UpdateState, which copies the state to the optional check
 * image.
 */
#include "ui/dropdown/DropDownItemElement.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kerbside {

void DropDownItemElement::Describe(TypeInfo<DropDownItemElement>& type) {
    type.Field("checkImage", &DropDownItemElement::checkImage)
        .Field("elementText", &DropDownItemElement::elementText)
        .Field("toggleEvent", &DropDownItemElement::toggleEvent)
        .Field("_isOn", &DropDownItemElement::_isOn)
        .Method("Toggle", Overload<>(&DropDownItemElement::Toggle))
        .Method("Toggle", Overload<bool>(&DropDownItemElement::Toggle))
        .Method("SetText", &DropDownItemElement::SetText)
        .Method("SetToggleWithoutEvent", &DropDownItemElement::SetToggleWithoutEvent);
}

RectTransform& DropDownItemElement::elementRect() const {
    return RectOf(*this);
}

Vec2 DropDownItemElement::size() const {
    return elementRect().Size();
}

const std::string& DropDownItemElement::text() const {
    return elementText->text;
}

void DropDownItemElement::SetText(const std::string& value) {
    elementText->text = value;
    GetObject().SetName(value);
}

void DropDownItemElement::Toggle(bool flag) {
    if (flag == _isOn) return;
    _isOn = flag;
    ToggleEvent();
}

// Refreshes the image even when the flag is unchanged, so the mark also catches up with an initial
// `_isOn`.
void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    _isOn = targetFlag;
    UpdateState();
}

void DropDownItemElement::ToggleEvent() {
    // A listener may set the state again; the update afterwards shows whatever it left.
    toggleEvent.Raise();
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage) checkImage->SetEnabled(_isOn);
}

}  // namespace kerbside
