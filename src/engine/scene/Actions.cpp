/*
 * Gives the four events and Run the names by which content fills the events and raises onRun.
 */
#include "engine/scene/Actions.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Actions::Describe(TypeInfo<Actions>& type) {
    type.Field("onStart", &Actions::onStart)
        .Field("onEnable", &Actions::onEnable)
        .Field("onDisable", &Actions::onDisable)
        .Field("onRun", &Actions::onRun)
        .Method("Run", &Actions::Run);
}

}  // namespace kerbside
