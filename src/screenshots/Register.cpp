/*
 * Enters the screenshot feature's component types in a registry, in alphabetical order.
 */
#include "screenshots/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "screenshots/capture/MobileScreenshotManager.h"
#include "screenshots/capture/Screenshot.h"
#include "screenshots/diagnostics/LogApplicationPath.h"
#include "screenshots/diagnostics/MedaiPlayerTestDemo.h"
#include "screenshots/diagnostics/MobileScreenshotDemo.h"
#include "screenshots/gallery/MobileScreenshotElement.h"
#include "screenshots/gallery/MobileScreenshotScrollRect.h"
#include "screenshots/gallery/MobileScreenshotScrollView.h"
#include "screenshots/preview/MobileScreenshotAutoShow.h"
#include "screenshots/preview/MobileScreenshotBrowerButton.h"

namespace kerbside {

// `ScreenshotData` is left out because it is a plain record and no component. A new component
// needs both its include above and a line here, since the type itself is the template argument.
void RegisterScreenshots(TypeRegistry& types) {
    types.Add<LogApplicationPath>();
    types.Add<MedaiPlayerTestDemo>();
    types.Add<MobileScreenshotAutoShow>();
    types.Add<MobileScreenshotBrowerButton>();
    types.Add<MobileScreenshotDemo>();
    types.Add<MobileScreenshotElement>();
    types.Add<MobileScreenshotManager>();
    types.Add<MobileScreenshotScrollRect>();
    types.Add<MobileScreenshotScrollView>();
    types.Add<Screenshot>();
}

}  // namespace kerbside
