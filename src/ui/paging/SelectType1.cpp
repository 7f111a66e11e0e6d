/*
 * Adds a switch for dragging and a rounding rule to the shared drag behaviour.
 */
#include "ui/paging/SelectType1.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SelectType1::Describe(TypeInfo<SelectType1>& type) {
    type.Base<DragSelector>().Field("canDrag", &SelectType1::canDrag);
}

void SelectType1::OnDrag(const Pointer& pointer) {
    // When this is off, `draging` stays false and the content keeps gliding to its page.
    if (canDrag) DragSelector::OnDrag(pointer);
}

// Under the default rounding mode 1.5 and 2.5 both give page 2.
int SelectType1::NearestPage(float pages) const {
    return static_cast<int>(std::lrint(pages));
}

}  // namespace kerbside
