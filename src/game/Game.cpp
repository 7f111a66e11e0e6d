/*
 * Passes the one global TypeRegistry through each module's register function in turn, so that the
 * modules share a single registry. A new module needs both its include and its call here.
 */
#include "game/Game.h"

#include "core/Register.h"
#include "engine/scene/TypeRegistry.h"
#include "frontend/Register.h"
#include "level/Register.h"
#include "promotion/Register.h"
#include "screenshots/Register.h"
#include "services/Register.h"
#include "ui/Register.h"
#include "world/Register.h"

namespace kerbside {

void RegisterGame() {
    TypeRegistry& types = TypeRegistry::Global();
    RegisterCore(types);
    RegisterUi(types);
    RegisterLevel(types);
    RegisterWorld(types);
    RegisterFrontend(types);
    RegisterServices(types);
    RegisterPromotion(types);
    RegisterScreenshots(types);
}

}  // namespace kerbside
