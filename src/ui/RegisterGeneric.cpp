/*
 * Fills a type registry with just the general-purpose UI components, grouped by the folder their
 * headers come from. It leaves out dialogs and tweens, and it calls none of the registration
 * functions for panels, rewards or animations.
 */
#include "ui/RegisterGeneric.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/buttons/ONOFF.h"
#include "ui/buttons/ThreeStateButton.h"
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
#include "ui/scrolling/ScrollRectAdjust.h"
#include "ui/scrolling/ScrollableText.h"
#include "ui/scrolling/ScrollbarAdjust.h"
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

// Each type here is also added by RegisterUi, which repeats the list instead of calling this
// function. A type entered only here is therefore not in RegisterUi's own list.
void RegisterGenericUi(TypeRegistry& types) {
    types.Add<ONOFF>();
    types.Add<ThreeStateButton>();

    types.Add<DropDownItem>();
    types.Add<DropDownItemElement>();

    types.Add<ImageNumberFont>();
    types.Add<ImageNumberFontData>();
    types.Add<ImageSlot>();
    types.Add<ImageSlot1>();

    // The blocks follow the include folders: buttons, drop-downs, gauges, paging, scrolling, then
    // utilities. A new type goes into the block of its folder.
    types.Add<PagePoint1>();
    types.Add<PageSelect>();
    types.Add<SelectType1>();
    types.Add<SelectType2>();

    types.Add<ScrollRectAdjust>();
    types.Add<ScrollableText>();
    types.Add<ScrollbarAdjust>();

    types.Add<AnchorLocalPosition>();
    types.Add<ChangeOrderByZ>();
    types.Add<ChangeText>();
    types.Add<ChnageTexture>();
    types.Add<DelayDistroy>();
    types.Add<DemoScript1>();
    // DemoScript2, missText, DataFillHelper and SetScreenSolution come from headers named after
    // something else, so each of them depends on an include that doesn't show its name.
    types.Add<DemoScript2>();
    types.Add<LayoutElementAdjust>();
    types.Add<missText>();
    types.Add<DataFillHelper>();
    types.Add<OrthoCameraSetter>();
    types.Add<RectTransformInfoViewer>();
    types.Add<SetScreen>();
    types.Add<SetScreenSolution>();
    types.Add<ShowTestInfo>();
}

}  // namespace kerbside
