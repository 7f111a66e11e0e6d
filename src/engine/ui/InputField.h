#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace kerbside {

class Text;

/// A text that the player types at the end of. A click starts the edit; Return, the back key or a
/// press elsewhere ends it.
class InputField : public Control {
public:
    std::string text;
    Ref<Text> label;
    Ref<SceneObject> placeholder;  ///< Shown while it is empty and at rest.
    Event<std::string> onChanged;  ///< By the player.
    Event<std::string> onEndEdit;

    InputField() { pressScale = 1; }
    static void Describe(TypeInfo<InputField>& type);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    bool IsEditing() const { return editing; }

protected:
    void Operate() override;

private:
    void ReadTyping();
    void StopEditing();

    bool editing = false;
    double blinkStart = 0;
};

}  // namespace kerbside
