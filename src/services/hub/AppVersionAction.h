#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Runs the migrations that new versions bring, each at most once for an installation.
class AppVersionAction : public Component {
public:
    struct VersionAction {
        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        static void CheckAndInvoke(const std::vector<VersionAction>& versionActions);

        std::string prefsKey() const;
        /// An action that throws is logged, and is not tried again.
        void CheckAndInvokeVersionAction() const;
    };

    // The first versions had nothing to migrate.
    static void VersionCode_1_Action() {}
    static void VersionCode_2_Action() {}

    static void SetVersionActions() { VersionAction::CheckAndInvoke({}); }

    void OnStart() override { SetVersionActions(); }
};

}  // namespace kerbside
