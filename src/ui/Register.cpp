#include "ui/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/RegisterGeneric.h"

namespace kerbside {

void RegisterUi(TypeRegistry& types) {
    RegisterGenericUi(types);
}

}  // namespace kerbside
