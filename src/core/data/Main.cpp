/*
 * Serves the player's record and the story levels from one component that is created on demand and
 * kept. A level number is turned into a key such as "level3", and an empty key on the record that
 * comes back means there is no such level. Unlocking, the skip button and the last-level test all
 * look one level ahead of the player's current one through NextLevelIndex.
 */
#include "core/data/Main.h"

#include <limits>

#include "core/data/GDEDataExtensions.h"
#include "core/data/GDEItemKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "ui/dialogs/SaveNotices.h"

namespace kerbside {

void Main::Describe(TypeInfo<Main>& type) {
    type.Field("isfirstgame", &Main::isfirstgame)
        .Field("isFirstFree", &Main::isFirstFree)
        .Method("SetNextLevelUnlock", &Main::SetNextLevelUnlock);
}

Ref<Main> Main::Sington() {
    if (!_mainSington) _mainSington = CreateKept<Main>("Main");
    return _mainSington;
}

void Main::OnCreate() {
    GDEDataExtensions::InitGDEDataManager();
    // Whoever uses the player's record should hear what became of the save.
    SaveNotices::Start();
}

std::shared_ptr<GDEUserDataData> Main::GetUserData() {
    // A found record is kept and shared, so that callers see each other's changes; a lookup that
    // found nothing is repeated on the next call.
    if (GDEDataExtensions::IsNullOrEmpty(_userData)) {
        GDEDataExtensions::TryGetCustom(GDEItemKeys::UserData_UserData, _userData);
    }
    return _userData;
}

std::string Main::GetLevelDataKey(int levelIndex) {
    return "level" + ToText(levelIndex);
}

std::shared_ptr<GDELevelDataData> Main::GetNowLevelData(int levelIndex) {
    std::shared_ptr<GDELevelDataData> level;
    GDEDataExtensions::TryGetCustom(GetLevelDataKey(levelIndex), level);
    return level;
}

int Main::NextLevelIndex() {
    // Capping at one below the largest int keeps the addition from overflowing: 2147483647 becomes
    // 2147483646 + 1.
    return std::min<int>(GetUserData()->nowlevel, std::numeric_limits<int>::max() - 1) + 1;
}

std::shared_ptr<GDELevelDataData> Main::GetNextLevelData() {
    return GetNowLevelData(NextLevelIndex());
}

bool Main::IsLastLevel() {
    if (GDEDataExtensions::ExistKey(GetLevelDataKey(NextLevelIndex()))) return false;
    Log::Info(" Last Level");
    return true;
}

void Main::SetNextLevelUnlock() {
    const auto next = GetNextLevelData();
    if (GDEDataExtensions::IsNullOrEmpty(next)) {
        Log::Info(" Last Level");
    } else {
        // With nowlevel at 7 this unlocks "level8"; nowlevel itself does not move.
        next->isunlcok = true;
    }
}

bool Main::CanShowSkipLevelButton() {
    const auto next = GetNextLevelData();
    bool canShow = false;
    if (GDEDataExtensions::IsNullOrEmpty(next)) {
        Log::Info(" Last Level");
    } else {
        Log::Info("{}", next->Key());
        canShow = !next->isunlcok;
        if (!canShow) Log::Info("Next Level unlocked");
    }
    Log::Info("Can Show Skip Button : {} --> {} -> Time: {:.2f}", GetUserData()->nowlevel.Get(),
              ToText(canShow), Time::Real());
    return canShow;
}

}  // namespace kerbside
