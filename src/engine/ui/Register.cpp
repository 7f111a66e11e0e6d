/*
 * Adds the component types of the UI toolkit to a registry in a single call, and gives
 * `RectTransform` the shorthand "rect".
 */
#include "engine/ui/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerActions.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"

namespace kerbside {

// The types stand in alphabetical order, and each needs its header above. `ListCell` and
// `ListSource` are not among them: they are bases for a list's own cells and source, and
// `ListSource` has pure virtual methods.
void RegisterUiToolkit(TypeRegistry& types) {
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<CanvasScaler>();
    types.Add<ColumnLayout>();
    types.Add<DragActions>();
    types.Add<GridLayout>();
    types.Add<Image>();
    types.Add<InputField>();
    types.Add<LayoutElement>();
    types.Add<Mask>();
    types.Add<PointerActions>();
    types.Add<RawImage>();
    types.Add<RectTransform>();
    types.Add<RecyclingList>();
    types.Add<RowLayout>();
    types.Add<ScrollBar>();
    types.Add<ScrollView>();
    types.Add<Text>();
    types.Add<Toggle>();
    types.AddShorthand<RectTransform>("rect");
}

}  // namespace kerbside
