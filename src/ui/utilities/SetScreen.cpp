/*
 * Registers the settings and operations of two components whose operations have empty bodies, so
 * calling them changes nothing.
 */
#include "ui/utilities/SetScreen.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SetScreen::Describe(TypeInfo<SetScreen>& type) {
    type.Field("setType", &SetScreen::setType)
        .Field("designedWidth", &SetScreen::designedWidth)
        .Field("designedHight", &SetScreen::designedHight)
        .Field("autoSet", &SetScreen::autoSet)
        .Method("Set", &SetScreen::Set)
        .Method("SetMobileResolutionScale", &SetScreen::SetMobileResolutionScale)
        .Method("SetDesignResolutionScale", &SetScreen::SetDesignResolutionScale);
}

void SetScreenSolution::Describe(TypeInfo<SetScreenSolution>& type) {
    // SetResolution is static, unlike the operations of SetScreen, and is registered through a
    // plain function pointer.
    type.Method("SetResolution", &SetScreenSolution::SetResolution);
}

}  // namespace kerbside
