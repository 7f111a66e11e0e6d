#include "core/Register.h"

#include "core/NotificationCenter.h"
#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "core/sound/Register.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterCore(TypeRegistry& types) {
    types.Add<Main>();
    types.Add<NotificationCenter>();
    types.Add<TimeFreezer>();
    types.Add<TimeManager>();
    RegisterSound(types);
}

}  // namespace kerbside
