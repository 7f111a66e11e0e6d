/*
 * Opens a sample of each kind of message box, and answers a choice by turning the same box into a
 * tip that names it.
 */
#include "ui/dialogs/MessageBoxDemo.h"

#include "engine/scene/TypeInfo.h"
#include "ui/dialogs/MessageBox.h"

namespace kerbside {
namespace {

MessageBox::Callback Confirm(const std::string& choice) {
    // The choice is captured by value, because the callback runs after Confirm has returned.
    return [choice] {
        // Nothing is closed before this, so the open box is reused; the Close button then destroys
        // it.
        MessageBox::ShowTip("You chose " + choice + ".", "Close",
                            [] { MessageBox::Instance()->CloseMessageBox(); });
    };
}

}  // namespace

void MessageBoxDemo::Describe(TypeInfo<MessageBoxDemo>& type) {
    type.Method("ShowTip", &MessageBoxDemo::ShowTip)
        .Method("ShowYesNo", &MessageBoxDemo::ShowYesNo)
        .Method("ShowOptions", &MessageBoxDemo::ShowOptions);
}

void MessageBoxDemo::ShowTip() {
    MessageBox::ShowTip("Mind the kerb.", "OK", Confirm("OK"));
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog("Is this your stop?", "Yes", Confirm("Yes"), "No", Confirm("No"));
}

void MessageBoxDemo::ShowOptions() {
    // The last callback is what makes the cancel button appear.
    MessageBox::ShowOptions("Where to?", "Depot", Confirm("Depot"), "Harbour", Confirm("Harbour"),
                            Confirm("Cancel"));
}

}  // namespace kerbside
