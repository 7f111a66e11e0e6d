#pragma once

#include "core/scenes/LoadingScreen.h"
#include "engine/base/PerRun.h"

namespace kerbside::Basic {

/// A loading screen without tips, whose target comes in as soon as it has loaded.
class Loading : public LoadingScreen {
public:
    static inline RunLocal<std::string> loadName;  ///< The scene to load.

    /// Fades to `loadingScene`, which then loads `sceneName`.
    static void LoadScene(const std::string& sceneName, const std::string& loadingScene);

private:
    std::string& Target() const override { return *loadName; }
};

}  // namespace kerbside::Basic
