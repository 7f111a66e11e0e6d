/*
 * Fills a type registry with the UI components. Types from the general folders, the dialogs and
 * the tweens are added one by one; panels, reward effects and animations are left to their own
 * registration functions, called at the end with the same registry.
 */
#include "ui/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/animation/Register.h"
#include "ui/buttons/ONOFF.h"
#include "ui/buttons/ThreeStateButton.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxDemo.h"
#include "ui/dialogs/SaveNotices.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"
#include "ui/gauges/ImageNumberFont.h"
#include "ui/gauges/ImageNumberFontData.h"
#include "ui/gauges/ImageSlot.h"
#include "ui/gauges/ImageSlot1.h"
#include "ui/paging/PagePoint1.h"
#include "ui/paging/PageSelect.h"
#include "ui/paging/SelectType1.h"
#include "ui/paging/SelectType2.h"
#include "ui/panels/Register.h"
#include "ui/rewards/Register.h"
#include "ui/scrolling/ScrollRectAdjust.h"
#include "ui/scrolling/ScrollableText.h"
#include "ui/scrolling/ScrollbarAdjust.h"
#include "ui/tweens/UITween.h"
#include "ui/utilities/AnchorLocalPosition.h"
#include "ui/utilities/ChangeOrderByZ.h"
#include "ui/utilities/ChangeText.h"
#include "ui/utilities/ChnageTexture.h"
#include "ui/utilities/DelayDistroy.h"
#include "ui/utilities/DemoScript1.h"
#include "ui/utilities/LayoutElementAdjust.h"
#include "ui/utilities/Notes.h"
#include "ui/utilities/OrthoCameraSetter.h"
#include "ui/utilities/RectTransformInfoViewer.h"
#include "ui/utilities/SetScreen.h"
#include "ui/utilities/ShowTestInfo.h"

namespace kerbside {

// This list holds every type that RegisterGenericUi adds, and on top of those the four dialog
// types, TweenSaver and UITween. The two functions don't call each other, so a general component
// meant for both has to be entered in both.
void RegisterUi(TypeRegistry& types) {
    // The entries run roughly by name, letter case aside, which makes a missing or doubled one
    // easier to spot.
    types.Add<AnchorLocalPosition>();
    types.Add<ChangeOrderByZ>();
    types.Add<ChangeText>();
    types.Add<ChnageTexture>();
    // DataFillHelper, DemoScript2, missText, SetScreenSolution and TweenSaver have no include of
    // their own name; they are declared by other headers in the list above, so removing an include
    // that looks unused can break this function.
    types.Add<DataFillHelper>();
    types.Add<DelayDistroy>();
    types.Add<DemoScript1>();
    types.Add<DemoScript2>();
    types.Add<DropDownItem>();
    types.Add<DropDownItemElement>();
    types.Add<ImageNumberFont>();
    types.Add<ImageNumberFontData>();
    types.Add<ImageSlot1>();
    types.Add<ImageSlot>();
    types.Add<InfoWindowsCtrl>();
    types.Add<LayoutElementAdjust>();
    types.Add<MessageBox>();
    types.Add<MessageBoxDemo>();
    types.Add<missText>();
    types.Add<ONOFF>();
    types.Add<OrthoCameraSetter>();
    types.Add<PagePoint1>();
    types.Add<PageSelect>();
    types.Add<RectTransformInfoViewer>();
    types.Add<SaveNotices>();
    types.Add<ScrollableText>();
    types.Add<ScrollbarAdjust>();
    types.Add<ScrollRectAdjust>();
    types.Add<SelectType1>();
    types.Add<SelectType2>();
    types.Add<SetScreen>();
    types.Add<SetScreenSolution>();
    types.Add<ShowTestInfo>();
    types.Add<ThreeStateButton>();
    types.Add<TweenSaver>();
    types.Add<UITween>();

    // A new panel, reward effect or animation belongs in the function of its group, not in the
    // list above.
    RegisterPanels(types);
    RegisterRewardEffects(types);
    RegisterUiAnimations(types);
}

}  // namespace kerbside
