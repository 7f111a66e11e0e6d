#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

class Image;
class RectTransform;
class Text;

/// One line of a drop-down list, or its select box: a text and a check mark.
class DropDownItemElement : public Component {
public:
    Event<> toggleEvent;  ///< Raised before the check mark follows a change.

    static void Describe(TypeInfo<DropDownItemElement>& type);

    RectTransform& elementRect() const;
    Vec2 size() const;

    const std::string& text() const;
    /// Names the object after it too.
    void SetText(const std::string& value);
    bool Equals(const std::string& value) const { return text() == value; }
    bool Equals(const DropDownItemElement& value) const { return Equals(value.text()); }

    bool isOn() const { return _isOn; }
    void Toggle() { Toggle(!_isOn); }
    /// Raises the event, but only when that changes it.
    void Toggle(bool flag);
    void SetToggleWithoutEvent(bool targetFlag);

private:
    void ToggleEvent();
    void UpdateState();

    Ref<Image> checkImage;
    Ref<Text> elementText;
    bool _isOn = true;
};

}  // namespace kerbside
