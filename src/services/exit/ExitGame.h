#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/hub/MoreGameDialogType.h"

namespace kerbside {

/// The dialog that asks whether to quit.
class ExitGame : public Component {
public:
    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;
    Ref<SceneObject> moreGamesButton;  ///< Shown only when it leads somewhere.

    static void Describe(TypeInfo<ExitGame>& type);

    static void QuitGame();

    void Yes();
    void No();
    void ShowMoreGame();
    void LogButtonClickEvent(const std::string& buttonType) const;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
