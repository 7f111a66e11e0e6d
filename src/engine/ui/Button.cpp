/*
 * Registers Control as the base and exposes onClick as a field.
 */
#include "engine/ui/Button.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Button::Describe(TypeInfo<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::onClick);
}

}  // namespace kerbside
