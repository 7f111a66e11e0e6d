/*
 * Runs the quit dialog and counts what the player does with it. Showing it logs one event, and
 * each button logs its own before it acts. Closing or moving on to more games destroys the
 * dialog's object.
 */
#include "services/exit/ExitGame.h"

#include "engine/base/Log.h"
#include "engine/base/Quit.h"
#include "engine/scene/TypeInfo.h"
#include "promotion/list/MoreGameButton.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

void ExitGame::Describe(TypeInfo<ExitGame>& type) {
    type.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
        .Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag)
        .Field("dialogType", &ExitGame::dialogType)
        .Field("moreGamesButton", &ExitGame::moreGamesButton)
        .Method("QuitGame", &ExitGame::QuitGame)
        .Method("Yes", &ExitGame::Yes)
        .Method("No", &ExitGame::No)
        .Method("ShowMoreGame", &ExitGame::ShowMoreGame);
}

void ExitGame::QuitGame() {
    Quit();
    Log::Info("The player has asked to quit.");
}

void ExitGame::OnCreate() {
    // Asked once, at creation: a game list that loads while the dialog is open does not bring the
    // button up.
    if (moreGamesButton) moreGamesButton->SetActive(SDKManager::Instance()->HasMoreGames());
}

void ExitGame::OnStart() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

// The name and button are joined ahead of the placeholder, which is passed on as it stands: "exit
// page" and "close" give "exit page close tap times {0}".
void ExitGame::LogButtonClickEvent(const std::string& buttonType) const {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    Destroy(GetObject());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    // Reads the dialog's fields, so it comes before the object is destroyed.
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    Destroy(GetObject());
}

}  // namespace kerbside
