/*
 * Registers the events of both components under their member names, so that content can bind to
 * them; the pointer and drag hooks raise them.
 */
#include "engine/ui/PointerActions.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void PointerActions::Describe(TypeInfo<PointerActions>& type) {
    type.Field("onDown", &PointerActions::onDown)
        .Field("onUp", &PointerActions::onUp)
        .Field("onClick", &PointerActions::onClick);
}

void DragActions::Describe(TypeInfo<DragActions>& type) {
    type.Field("onBegin", &DragActions::onBegin)
        .Field("onDrag", &DragActions::onDrag)
        .Field("onEnd", &DragActions::onEnd);
}

}  // namespace kerbside
