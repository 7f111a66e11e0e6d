/*
 * Shows messages in one shared box and answers through stored callbacks. ShowTip and
 * ShowYesNoDialog are narrower forms of ShowOptions, which gets the box from Instance and passes
 * everything to Show. Show replaces the texts, the callbacks and the choice of buttons, so a box
 * can be used again while it is open. OnButtonClick later compares the pressed button with each of
 * the four and runs the callback stored for the one that matches.
 */
#include "ui/dialogs/MessageBox.h"

#include "engine/content/Template.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace kerbside {

void MessageBox::Describe(TypeInfo<MessageBox>& type) {
    // Nothing in the class assigns the button, text and root references, and they are used
    // unchecked, so they have to be filled through these fields.
    type.Field("okButton", &MessageBox::okButton)
        .Field("okButtonText", &MessageBox::okButtonText)
        .Field("yesButton", &MessageBox::yesButton)
        .Field("yesButtonText", &MessageBox::yesButtonText)
        .Field("noButton", &MessageBox::noButton)
        .Field("noButtonText", &MessageBox::noButtonText)
        .Field("cancelButton", &MessageBox::cancelButton)
        .Field("messageText", &MessageBox::messageText)
        .Field("rateText", &MessageBox::rateText)
        .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
        .Field("starRoot", &MessageBox::starRoot)
        .Method("ShowRatepanel", &MessageBox::ShowRatepanel)
        .Method("OnButtonClick", &MessageBox::OnButtonClick)
        .Method("CloseMessageBox", &MessageBox::CloseMessageBox);
}

Ref<MessageBox> MessageBox::Instance() {
    // A box already in the scene is preferred to a new one. The result can still be null, when the
    // template gives no object or the object lacks this component.
    if (!_instance) _instance = FindComponent<MessageBox>();
    if (!_instance) {
        if (const auto box = Instantiate(Template("MessageBox"))) {
            _instance = box->GetComponent<MessageBox>();
        }
    }
    return _instance;
}

void MessageBox::ShowTip(const std::string& message, const std::string& ok,
                         Callback okCallBackAction) {
    // The empty second option is what makes this a tip.
    ShowOptions(message, ok, std::move(okCallBackAction), "", {}, {});
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes,
                                 Callback yesCallBackAction, const std::string& no,
                                 Callback noCallBackAction) {
    ShowOptions(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), {});
}

void MessageBox::ShowOptions(const std::string& message, const std::string& option1,
                             Callback option1CallBackAction, const std::string& option2,
                             Callback option2CallBackAction, Callback cancelCallBackAction) {
    // Without a box the message is dropped, and none of its callbacks will run.
    if (const Ref<MessageBox> box = Instance()) {
        box->Show(message, option1, std::move(option1CallBackAction), option2,
                  std::move(option2CallBackAction), std::move(cancelCallBackAction));
    }
}

void MessageBox::ShowRatepanel(const std::string& ratestring) {
    const Ref<MessageBox> box = Instance();
    if (!box) return;
    box->rateText->text =
        "Show your love by giving " + ratestring + " 5 stars! Or tell us what do you think.";
    // Show does not switch these two back, which is why the rating view lasts as long as the box.
    box->messageBoxRoot->SetActive(false);
    box->starRoot->SetActive(true);
}

void MessageBox::Show(const std::string& message, const std::string& yes,
                      Callback yesCallBackAction, const std::string& no, Callback noCallBackAction,
                      Callback closeCallBackAction) {
    // The label decides and not the callback: an option with an empty label gets no button, and
    // its callback is discarded.
    const bool isTip = no.empty();
    messageText->text = message;
    // Both buttons get the label, because only one of them is shown.
    okButtonText->text = yesButtonText->text = yes;
    noButtonText->text = no;

    // Cleared first, so that nothing is left from the message before: when a tip follows a
    // question, yesAction and noAction end up empty.
    okAction = yesAction = noAction = nullptr;
    (isTip ? okAction : yesAction) = std::move(yesCallBackAction);
    if (!isTip) noAction = std::move(noCallBackAction);
    cancelAction = std::move(closeCallBackAction);

    okButton->GetObject().SetActive(isTip);
    yesButton->GetObject().SetActive(!isTip);
    noButton->GetObject().SetActive(!isTip);
    cancelButton->GetObject().SetActive(cancelAction != nullptr);
    // Comes last, so a box that was inactive appears with its new content already in place.
    GetObject().SetActive(true);
}

void MessageBox::OnButtonClick(Ref<Button> evt) {
    // A callback may call Show and replace the actions tested after it. That does no harm while
    // the four buttons are distinct, since the pressed one matches only one test.
    InvokeAction(evt, okButton, okAction);
    InvokeAction(evt, yesButton, yesAction);
    InvokeAction(evt, noButton, noAction);
    InvokeAction(evt, cancelButton, cancelAction);
}

// The action is passed by value, because it may open another message and so overwrite the member
// it came from while it is still running.
bool MessageBox::InvokeAction(Ref<Button> evt, Ref<Button> targetButton, Callback targetAction) {
    if (targetAction && evt == targetButton) targetAction();
    return true;
}

// Destroys the whole object instead of hiding it, so the rating view goes too.
void MessageBox::CloseMessageBox() {
    Destroy(GetObject());
}

}  // namespace kerbside
