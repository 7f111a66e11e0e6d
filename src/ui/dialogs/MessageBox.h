#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class Text;

/// A modal box that answers through callbacks. It never closes itself: a callback that wants it
/// gone calls CloseMessageBox.
class MessageBox : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(TypeInfo<MessageBox>& type);

    /// The scene's box, made from the template "MessageBox" when there is none.
    static Ref<MessageBox> Instance();

    static void ShowTip(const std::string& message, const std::string& ok,
                        Callback okCallBackAction);
    static void ShowYesNoDialog(const std::string& message, const std::string& yes,
                                Callback yesCallBackAction, const std::string& no,
                                Callback noCallBackAction);
    /// Has a cancel button only when there is a callback for it.
    static void ShowOptions(const std::string& message, const std::string& option1,
                            Callback option1CallBackAction, const std::string& option2,
                            Callback option2CallBackAction, Callback cancelCallBackAction);
    /// Turns the box into its rating view for good.
    static void ShowRatepanel(const std::string& ratestring);

    void OnButtonClick(Ref<Button> evt);
    void CloseMessageBox();

private:
    static bool InvokeAction(Ref<Button> evt, Ref<Button> targetButton, Callback targetAction);

    /// An empty `no` makes it a tip, whose one button is `yes`.
    void Show(const std::string& message, const std::string& yes, Callback yesCallBackAction,
              const std::string& no, Callback noCallBackAction, Callback closeCallBackAction);

    static inline Ref<MessageBox> _instance;

    Ref<Button> okButton, yesButton, noButton, cancelButton;
    Ref<Text> okButtonText, yesButtonText, noButtonText;
    Ref<Text> messageText;
    Ref<Text> rateText;
    Ref<SceneObject> messageBoxRoot;
    Ref<SceneObject> starRoot;

    Callback okAction, yesAction, noAction, cancelAction;
};

}  // namespace kerbside
