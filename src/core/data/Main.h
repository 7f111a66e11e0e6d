#pragma once

#include <memory>
#include <string>

#include "core/data/GDELevelDataData.h"
#include "core/data/GDEUserDataData.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The data hub: holds the one player record, and answers questions about the story's levels.
class Main : public Component {
public:
    bool isfirstgame = true;  ///< Until Play is pressed on the title.
    bool isFirstFree = true;  ///< This visit to free mode is the first ever.

    static void Describe(TypeInfo<Main>& type);
    static Ref<Main> Sington();

    std::shared_ptr<GDEUserDataData> GetUserData();

    static std::string GetLevelDataKey(int levelIndex);
    /// A fresh record, never null; its key is empty when there is no such level.
    std::shared_ptr<GDELevelDataData> GetNowLevelData(int levelIndex);
    std::shared_ptr<GDELevelDataData> GetNextLevelData();

    bool IsLastLevel();
    void SetNextLevelUnlock();
    /// While a next level exists and is still locked.
    bool CanShowSkipLevelButton();

    void OnCreate() override;

private:
    int NextLevelIndex();

    static inline Ref<Main> _mainSington;
    std::shared_ptr<GDEUserDataData> _userData;
};

}  // namespace kerbside
