/*
 * A click reaches Operate, which starts the edit. From then on OnFrame applies the frame's window
 * events to the text, and OnLateFrame copies the text to the label and keeps typing switched on.
 * StopEditing is the one way out, whether the edit is finished or the component is disabled.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace kerbside {

void InputField::Describe(TypeInfo<InputField>& type) {
    type.Base<Control>()
        .Field("text", &InputField::text)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("onChanged", &InputField::onChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::OnFrame() {
    Control::OnFrame();
    if (editing) ReadTyping();
}

void InputField::OnLateFrame() {
    // Said in every frame, since another field may have ended its edit as this one began.
    if (editing) Input::SetTyping(true);
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (!label) return;
    label->text = text;
    label->markup = false;
    // The caret shows for the first 0.6 of each second, counted from the last change, so it is
    // visible right after a key.
    label->showsCaret = editing && std::fmod(Time::Real() - blinkStart, 1) < 0.6;
}

void InputField::OnDisable() {
    Control::OnDisable();
    StopEditing();
}

void InputField::Operate() {
    editing = true;
    blinkStart = Time::Real();
}

void InputField::ReadTyping() {
    // Comparing once after all events raises onChanged at most once a frame, and not at all when a
    // letter is typed and erased within it.
    const std::string before = text;
    bool finished =
        Input::PointerPressed() && !RectOf(*this).ContainsScreenPoint(Input::PointerPosition());
    for (const WindowEvent& event : Input::Events()) {
        if (const auto* typed = std::get_if<TextEvent>(&event)) text += typed->text;
        const auto* key = std::get_if<KeyEvent>(&event);
        if (!key || !key->down) continue;
        if (key->key == "Backspace") utf8::RemoveLast(text);
        finished |= key->key == "Return" || key->key == "Keypad Enter" || key->key == "Escape";
    }
    if (text != before) {
        blinkStart = Time::Real();
        onChanged.Raise(text);
    }
    if (finished) {
        // The edit ends first, so listeners of onEndEdit find IsEditing false and may start
        // another.
        StopEditing();
        onEndEdit.Raise(text);
    }
}

void InputField::StopEditing() {
    // A field that is not editing leaves the typing state alone, since another field may be using
    // it.
    if (editing) Input::SetTyping(false);
    editing = false;
}

}  // namespace kerbside
