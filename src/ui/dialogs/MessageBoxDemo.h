#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Shows the message box's forms, and answers every choice with a tip that names it.
class MessageBoxDemo : public Component {
public:
    static void Describe(TypeInfo<MessageBoxDemo>& type);

    void ShowTip();
    void ShowYesNo();
    void ShowOptions();
};

}  // namespace kerbside
