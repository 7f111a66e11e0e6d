/*
 * Lets a stored push request carry itself out. Push finds the scene's WidgetManager and passes the
 * whole request on, and ToString supplies the text for the log when there is no manager.
 */
#include "ui/panels/WidgetPushData.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "ui/panels/WidgetManager.h"

namespace kerbside::Zolvi::Widget {

void WidgetPushData::Describe(TypeInfo<WidgetPushData>& type) {
    type.Field("compositieId", &WidgetPushData::compositieId)
        .Field("id", &WidgetPushData::id)
        .Field("isPlayHideTween", &WidgetPushData::isPlayHideTween)
        .Field("lastActive", &WidgetPushData::lastActive)
        .Field("lastInteractive", &WidgetPushData::lastInteractive)
        .Field("firstChild", &WidgetPushData::firstChild)
        .Field("isPlayShowTween", &WidgetPushData::isPlayShowTween);
}

Ref<Widget> WidgetPushData::Push() const {
    // The manager's overload spreads the fields into its arguments, so the result is the same as
    // for a direct call, including null when the panel cannot be made.
    if (const Ref<WidgetManager> stack = WidgetManager::Instance()) return stack->Push(*this);
    Log::Error("This scene has no panel stack to push onto: {}", ToString());
    return nullptr;
}

std::string WidgetPushData::ToString() const {
    // Follows the parameter order of the manager's Push, from compositieId up to firstChild.
    return fmt::format("{}, {}, {}, {}, {}, {}", EnumName(compositieId), EnumName(id),
                       ToText(isPlayHideTween), ToText(lastActive), ToText(lastInteractive),
                       ToText(firstChild));
}

}  // namespace kerbside::Zolvi::Widget
