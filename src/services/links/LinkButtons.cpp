/*
 * Turns clicks on menu buttons into opened pages. The Facebook, Twitter and rating buttons hand
 * the request to SDKManager when the pointer is lifted, while OpenApp opens its own url through
 * Links.
 */
#include "services/links/LinkButtons.h"

#include "engine/base/Strings.h"
#include "engine/net/Links.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "promotion/list/MoreGameButton.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

void FaceBookButton::OpenFacebook() {
    SDKManager::Instance()->OpenFacebook();
}

void TwitterButton::OpenTwitter() {
    SDKManager::Instance()->OpenTwitter();
}

void RatemeButton::ShowGameRatePage() {
    SDKManager::Instance()->ShowGameRatePage();
}

void OpenApp::Describe(TypeInfo<OpenApp>& type) {
    type.Field("url", &OpenApp::url).Method("OpenApplication", &OpenApp::OpenApplication);
}

void OpenApp::OnStart() {
    GetComponent<Button>()->onClick.Listen(this, [this] { OpenApplication(); });
}

void OpenApp::OpenApplication() {
    // A url that begins with market goes out as it is. In others the AndroidStorePages prefix
    // gives way to the market scheme and the rest, such as details?id=abc, is kept.
    Links::Open(
        url.starts_with("market") ? url : ReplaceAll(url, Links::AndroidStorePages(), "market://"));
}

void NewSDKShow::Describe(TypeInfo<NewSDKShow>& type) {
    type.Method("showMoreGame", &NewSDKShow::showMoreGame)
        .Method("showRateHandle", &NewSDKShow::showRateHandle);
}

void NewSDKShow::showMoreGame() {
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
}

}  // namespace kerbside
