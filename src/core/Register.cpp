/*
 * Adds the core component types to the registry it is given, some directly and the rest through
 * RegisterSound and RegisterSceneChanges, which receive the same registry. It creates no
 * components; it only makes the types known.
 */
#include "core/Register.h"

#include "core/NotificationCenter.h"
#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "core/application/CheckExitGame.h"
#include "core/application/Dontde.h"
#include "core/application/ScreenSleepManager.h"
#include "core/application/SplashScreen.h"
#include "core/data/Main.h"
#include "core/scenes/Register.h"
#include "core/sound/Register.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterCore(TypeRegistry& types) {
    types.Add<Main>();
    types.Add<NotificationCenter>();
    types.Add<TimeFreezer>();
    types.Add<TimeManager>();
    RegisterSound(types);

    types.Add<CheckExitGame>();
    types.Add<Dontde>();
    types.Add<ScreenSleepManager>();
    types.Add<SplashScreen>();
    RegisterSceneChanges(types);
}

}  // namespace kerbside
