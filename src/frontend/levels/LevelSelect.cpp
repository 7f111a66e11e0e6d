/*
 * Builds the level icons when the scene starts, one per level record, and then turns to the page
 * of the player's current level. Each icon gets its number and stars before it is locked or
 * unlocked, because that step reads them to draw the icon.
 */
#include "frontend/levels/LevelSelect.h"

#include "core/data/GDEDataExtensions.h"
#include "core/data/GDELevelDataData.h"
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "core/scenes/Loading.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/levels/LevelIcon.h"
#include "frontend/levels/LevelListMaker.h"
#include "ui/paging/SelectType1.h"

namespace kerbside {

namespace {

/// 12 for "level12".
int LevelNumber(std::string_view key) {
    constexpr std::string_view prefix = "level";
    // The prefix is skipped by its length and its letters are not compared. A key with nothing
    // after it, or with no number there, gives 0.
    return key.size() > prefix.size() ? ParseInt(key.substr(prefix.size())).value_or(0) : 0;
}

}  // namespace

void LevelSelect::Describe(TypeInfo<LevelSelect>& type) {
    type.Field("maker", &LevelSelect::maker)
        .Field("pageSelect", &LevelSelect::pageSelect)
        .Method("Back", &LevelSelect::Back);
}

void LevelSelect::Back() {
    Loading::LoadScene("Garage", "Loading");
}

void LevelSelect::OnStart() {
    const auto levels = GDEDataExtensions::GetDataList<GDELevelDataData>();
    const auto& icons = maker->MakeList(static_cast<int>(levels.size()));
    // MakeList makes at least one copy, so without any levels that lone icon has to go.
    if (levels.empty()) Destroy(icons.front());
    for (size_t i = 0; i < levels.size(); ++i) {
        const Ref<LevelIcon> icon = icons[i]->GetComponent<LevelIcon>();
        icon->level = LevelNumber(levels[i]->Key());
        icon->starCount = levels[i]->nowStars;
        levels[i]->isunlcok ? icon->SetUnLock() : icon->SetLock();
    }
    if (pageSelect) {
        pageSelect->SetNowPage(maker->GetLevelPage(Main::Sington()->GetUserData()->nowlevel));
    }
}

}  // namespace kerbside
