/*
 * Registers by name the fields with which an object tells its layout group what size it wants, or
 * to leave it out.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void LayoutElement::Describe(TypeInfo<LayoutElement>& type) {
    type.Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("ignore", &LayoutElement::ignore);
}

}  // namespace kerbside
