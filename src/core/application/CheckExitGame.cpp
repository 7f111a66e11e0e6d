/*
 * Opens the exit dialog when the back button is pressed and nothing else stands in the way.
 * OnFrame polls the button and MayOpen holds the conditions; the two share exitGameInstance, which
 * marks a dialog that is already open.
 */
#include "core/application/CheckExitGame.h"

#include "core/scenes/SceneLoading.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"
#include "promotion/list/PromotMoreGamesList.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

void CheckExitGame::Describe(TypeInfo<CheckExitGame>& type) {
    type.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGamePrefab", &CheckExitGame::exitGamePrefab);
}

void CheckExitGame::OnFrame() {
    // Without a template the back button does nothing here, and the error is logged on every
    // frame.
    if (!exitGamePrefab) {
        Log::Error("{}: the exit dialog's template is missing", Name());
        return;
    }
    // MayOpen comes second so that the scene and promotion lookups run only on a press.
    if (!Input::BackPressed() || !MayOpen()) return;

    if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    exitGameInstance = Instantiate(exitGamePrefab);
    if (exitGameInstance) exitGameInstance->SetName("ExitGame");
}

bool CheckExitGame::MayOpen() const {
    // The instance tests false again once the dialog is destroyed, so it can then be reopened.
    // Scenes with "Loading" in their name never show it.
    if (exitGameInstance || Contains(SceneLoading::GetCurrentSceneName(), "Loading")) return false;
    const Ref<PromotSystemManagers> promotion = PromotSystemManagers::Instance();
    // A missing promotion manager does not block the dialog; one that is showing its games does.
    if (promotion && promotion->InShowingPromotMoregames()) return false;
    return !PromotMoreGamesList::Instance()->InShowingPromotMoregameList();
}

}  // namespace kerbside
