/*
 * Asks TimeManager for a freeze lock when the component is enabled and for its release when it is
 * disabled. The flags or the active scene's name decide whether each request is made, and the lock
 * is held in the name of an object, by default the component's own.
 */
#include "core/TimeFreezer.h"

#include "core/TimeManager.h"
#include "engine/base/Strings.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void TimeFreezer::Describe(TypeInfo<TimeFreezer>& type) {
    // FreezeTime and UnFreezeTime are each described twice, and Overload picks the form without an
    // argument or the one that takes an object.
    type.Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
        .Method("CheckFreezeTime", &TimeFreezer::CheckFreezeTime)
        .Method("CheckUnFreezeTime", &TimeFreezer::CheckUnFreezeTime)
        .Method("FreezeTime", Overload<>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", Overload<>(&TimeFreezer::UnFreezeTime))
        .Method("FreezeTime", Overload<Ref<SceneObject>>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", Overload<Ref<SceneObject>>(&TimeFreezer::UnFreezeTime));
}

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::CheckUnFreezeTime() {
    // Does not look at alwaysFreeze: a lock taken through that flag alone outlasts disabling
    // unless alwaysUnFreeze is set or a keyword matches the scene active by then.
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

bool TimeFreezer::CheckSceneKeywords() const {
    // False when there are no keywords. Both sides are upper-cased, so "menu" matches a scene
    // called "MainMenu".
    return std::ranges::any_of(freezeTimeSceneKeywords, [](const std::string& keyword) {
        return Contains(ToUpper(Scenes::ActiveName()), ToUpper(keyword));
    });
}

void TimeFreezer::FreezeTime(Ref<SceneObject> item) {
    TimeManager::FreezeTime(item);
}
void TimeFreezer::UnFreezeTime(Ref<SceneObject> item) {
    TimeManager::UnFreezeTime(item);
}

}  // namespace kerbside
