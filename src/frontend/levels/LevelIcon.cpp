/*
 * Shows a level's number, lock and stars, and starts the level on a click. Both lock states go
 * through ShowState, which reads `level`, so that field must be set first; SetUnLock also reads
 * `starCount`. A click stores the level number in the user data before it asks for the game scene.
 */
#include "frontend/levels/LevelIcon.h"

#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "core/scenes/Loading.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kerbside {

void LevelIcon::Describe(TypeInfo<LevelIcon>& type) {
    type.Field("levelText", &LevelIcon::levelText)
        .Field("lockimage", &LevelIcon::lockimage)
        .Field("stars", &LevelIcon::stars)
        .Field("star", &LevelIcon::star)
        .Field("level", &LevelIcon::level)
        .Field("starCount", &LevelIcon::starCount)
        .Field("islock", &LevelIcon::islock)
        .Method("SetLock", &LevelIcon::SetLock)
        .Method("SetUnLock", &LevelIcon::SetUnLock)
        .Method("OnClick", &LevelIcon::OnClick);
}

void LevelIcon::SetUnLock() {
    ShowState(false);
    // With a starCount of 2 and three stars, indexes 0 and 1 are switched on and 2 is switched
    // off.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->GetObject().SetActive(i < starCount);
}

void LevelIcon::OnClick() {
    // Played before the lock check, so a locked icon answers too.
    PerRun<Audio>().Play("Menu_Click01");
    if (islock) return;
    Main::Sington()->GetUserData()->nowlevel = level;
    Loading::LoadScene("ingameDay", "Loading");
}

void LevelIcon::ShowState(bool locked) {
    islock = locked;
    lockimage->GetObject().SetActive(locked);
    star->GetTransform().SetLocalScale(Vec3(locked ? 0 : 1));
    levelText->text = ToText(level);
}

}  // namespace kerbside
