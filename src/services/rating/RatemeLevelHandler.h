#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps track of the levels completed, so that the player is asked for a rating at a good moment.
class RatemeLevelHandler : public Component {
public:
    static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";

    static Ref<RatemeLevelHandler> GetInstance();

    /// `callBack` runs once, when the game may go on.
    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);

private:
    static inline Ref<RatemeLevelHandler> instance;
};

}  // namespace kerbside
