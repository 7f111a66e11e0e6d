/*
 * Collects save notices from Preferences each frame and shows the front one once no message box is
 * active. The notice stays queued until its answer, which removes it and closes the box.
 */
#include "ui/dialogs/SaveNotices.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "ui/dialogs/MessageBox.h"

namespace kerbside {

void SaveNotices::Describe(TypeInfo<SaveNotices>& /*type*/) {}

void SaveNotices::Start() {
    if (!sington) sington = CreateKept<SaveNotices>("SaveNotices");
}

void SaveNotices::OnFrame() {
    for (std::string& notice : Preferences::TakeNotices()) waiting.push_back(std::move(notice));
    if (waiting.empty() || box) return;
    const Ref<MessageBox> shown = FindComponent<MessageBox>();
    if (shown && shown->GetObject().IsActiveInHierarchy()) return;
    MessageBox::ShowTip(waiting.front(), "OK", [self = Ref<SaveNotices>(this)] {
        if (self) self->Answered();
    });
    box = MessageBox::Instance();
}

void SaveNotices::Answered() {
    if (!waiting.empty()) waiting.pop_front();
    // `box` is emptied before the close, since OnFrame shows no further notice while it is set.
    if (const Ref<MessageBox> answered = std::exchange(box, nullptr)) answered->CloseMessageBox();
}

}  // namespace kerbside
