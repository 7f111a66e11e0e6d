/*
 * Opens a dialog from a template, fills in its text and chooses its buttons. AddInfo is the way
 * in: it closes the dialog held in sington, creates the next one, stores the names of the methods
 * to send and calls LayOut. An answer goes through Answer, which sends one stored name to
 * messTarget and then destroys the dialog. The advertisement takes a longer way: its button passes
 * through SDKManager, and the finish action sends messFunction2.
 */
#include "ui/dialogs/InfoWindowsCtrl.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/hub/SDKManager.h"

namespace kerbside {
namespace {

/// Takes the advertisement's button from beside the buy button to the middle.
constexpr Vec3 loneOfferShift{-105, 0, 0};

// Works by scale, so a hidden button's object stays active.
void ShowButton(Ref<SceneObject> button, bool shown) {
    button->GetTransform().SetLocalScale(Vec3(shown ? 1 : 0));
}

}  // namespace

void InfoWindowsCtrl::Describe(TypeInfo<InfoWindowsCtrl>& type) {
    type.Field("info", &InfoWindowsCtrl::info)
        .Field("body", &InfoWindowsCtrl::body)
        .Field("ok", &InfoWindowsCtrl::ok)
        .Field("yes", &InfoWindowsCtrl::yes)
        .Field("no", &InfoWindowsCtrl::no)
        .Field("Buy", &InfoWindowsCtrl::Buy)
        .Field("watchADs", &InfoWindowsCtrl::watchADs)
        .Field("close", &InfoWindowsCtrl::close)
        .Field("price", &InfoWindowsCtrl::price)
        .Field("watchADsToUnlock", &InfoWindowsCtrl::watchADsToUnlock)
        .Field("WatchADUnlockLevelSprite", &InfoWindowsCtrl::WatchADUnlockLevelSprite)
        .Method("ClearInfo", &InfoWindowsCtrl::ClearInfo)
        .Method("OnYes", &InfoWindowsCtrl::OnYes)
        .Method("OnNo", &InfoWindowsCtrl::OnNo)
        .Method("DestroyInfo", &InfoWindowsCtrl::DestroyInfo);
}

Ref<InfoWindowsCtrl> InfoWindowsCtrl::AddInfo(Ref<SceneObject> target, const std::string& info,
                                              const std::string& yesFunction, bool isTip,
                                              const std::string& nofunction, bool canWatchADs,
                                              float price, const std::string& yesFunction2,
                                              bool isUnlockLevel) {
    // Comes before the checks below, so the old dialog closes even when no new one can be made.
    // Once sington is overwritten, ClearInfo could no longer reach the old one.
    ClearInfo();
    const Ref<SceneObject> window = FindObject("FWindow");
    if (!window) {
        Log::Error("This scene has no FWindow for the dialog: {}", info);
        return nullptr;
    }
    const auto dialog = Instantiate(Template("Dialog"), {window->GetTransform()});
    if (!dialog) return nullptr;

    // The template must carry this component with info and price assigned, since both are used
    // unchecked.
    sington = dialog->GetComponent<InfoWindowsCtrl>();
    sington->info->text = info;
    sington->price->text = ToText(price);
    sington->messTarget = target;
    sington->messFunction = yesFunction;
    sington->messFunction2 = yesFunction2;
    sington->noFunction = nofunction;
    sington->LayOut(isTip, canWatchADs, isUnlockLevel);
    return sington;
}

void InfoWindowsCtrl::ClearInfo() {
    if (sington) sington->DestroyInfo();
}

void InfoWindowsCtrl::OnStart() {
    if (!watchADsToUnlock) return;
    // The method name is read when the advertisement finishes and not here, so this hook does not
    // depend on AddInfo having stored it yet.
    watchADsToUnlock->finishWatchAdAction = Guarded([this] { SuccessFullyUnlock(); });
    watchADsToUnlock->availableActionButton =
        Guarded([this](RewardWatchAdButton& button) { OnClickWatchVideo(button); });
}

// canWatchADs outranks isTip. Without it, a tip gets ok alone and a question gets yes and no; with
// it, watchADs and close appear, and Buy joins them unless isUnlockLevel is set.
void InfoWindowsCtrl::LayOut(bool isTip, bool canWatchADs, bool isUnlockLevel) {
    ShowButton(ok, !canWatchADs && isTip);
    ShowButton(yes, !canWatchADs && !isTip);
    ShowButton(no, !canWatchADs && !isTip);
    ShowButton(Buy, canWatchADs && !isUnlockLevel);
    ShowButton(watchADs, canWatchADs);
    ShowButton(close, canWatchADs);
    if (!canWatchADs || !isUnlockLevel) return;

    const Ref<Image> picture = watchADs->GetComponent<Image>();
    picture->sprite = WatchADUnlockLevelSprite;
    // Follows the change of sprite, because the size is taken from the sprite in place.
    picture->SetNativeSize();
    Transform& button = watchADs->GetTransform();
    // The shift is added to the current position, so it must run once per dialog: a button at x
    // 105 goes to 0, and a second run would take it to -105.
    button.SetLocalPosition(button.LocalPosition() + loneOfferShift);
}

void InfoWindowsCtrl::OnClickWatchVideo(RewardWatchAdButton& target) {
    // Without a hub the click does nothing, and the dialog stays open.
    if (const Ref<SDKManager> hub = SDKManager::Instance()) hub->WatchRewardAd(target);
}

void InfoWindowsCtrl::Answer(const std::string& method) {
    // Without a target or a name nothing is sent, but the dialog still closes.
    if (messTarget && !method.empty()) messTarget->SendMessage(method, {}, Receiver::Required);
    DestroyInfo();
}

void InfoWindowsCtrl::DestroyInfo() {
    // Destroys its own object and not the one in sington, so a dialog opened by the answered
    // method stays open.
    Destroy(GetObject());
}

}  // namespace kerbside
