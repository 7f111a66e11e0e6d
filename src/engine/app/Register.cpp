#include "engine/app/Register.h"

#include "engine/scene/Actions.h"

namespace kerbside {

void RegisterEngine(TypeRegistry& types) {
    types.Add<Actions>();
}

}  // namespace kerbside
