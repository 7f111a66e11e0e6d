/*
 * Tells the screen's orientation from its shape alone. Requests and permissions to turn are
 * written to the log and stored nowhere, so they do not affect what OfScreen returns.
 */
#include "engine/render/ScreenRotation.h"

#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"

namespace kerbside {

ScreenOrientation ScreenRotation::OfScreen() {
    // A square screen counts as portrait, since its width must exceed its height.
    return Screen::Width() > Screen::Height() ? ScreenOrientation::LandscapeLeft
                                              : ScreenOrientation::Portrait;
}

void ScreenRotation::Request(ScreenOrientation orientation) {
    Log::Info("The screen is asked to turn to {}.", EnumName(orientation));
}

void ScreenRotation::Permit(PermittedRotations rotations) {
    Log::Info("The screen may turn upright: {}, upside down: {}, left: {}, right: {}.",
              rotations.portrait, rotations.portraitUpsideDown, rotations.landscapeLeft,
              rotations.landscapeRight);
}

}  // namespace kerbside
