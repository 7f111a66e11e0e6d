/*
 * Draws one environment's record on a card and lets the player choose or unlock it. LoadData hands
 * over the record and FreshDataState draws it. The choice itself is kept as a record key in the
 * user data, and a "FreashSceneChoose" notification tells the cards to compare themselves with it.
 * A successful unlock redraws the card and then goes through OnClick, so the new environment is
 * also chosen.
 */
#include "frontend/environments/SceneButton.h"

#include "core/NotificationCenter.h"
#include "core/data/GDESceneDataData.h"
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/environments/SceneSelect.h"
#include "frontend/unlock/UnlockTypePanel.h"
#include "ui/paging/SelectType1.h"

namespace kerbside {

void SceneButton::Describe(TypeInfo<SceneButton>& type) {
    type.Base<SDKComponent>()
        .Field("unlockPanel", &SceneButton::unlockPanel)
        .Field("sceneName", &SceneButton::sceneName)
        .Field("view", &SceneButton::view)
        .Field("lockImage", &SceneButton::lockImage)
        .Field("outLine", &SceneButton::outLine)
        .Field("levelSelct", &SceneButton::levelSelct)
        .Property("mapNumber", &SceneButton::mapNumber)
        .Method("FreshDataState", &SceneButton::FreshDataState)
        .Method("FreashSceneChoose", &SceneButton::FreashSceneChoose)
        .Method("OnClick", &SceneButton::OnClick)
        .Method("UnlockSceneSuccess", &SceneButton::UnlockSceneSuccess);
}

void SceneButton::LoadData(std::shared_ptr<GDESceneDataData> record) {
    data = std::move(record);
    FreshDataState();
}

void SceneButton::FreshDataState() {
    view->sprite = UnlockTypePanel::GetIcon("Icon/" + data->viewImage.Get());
    view->colour = colours::white;
    // The callback comes back to this method through UnlockSceneSuccess, so the panel is then
    // given the record again in its unlocked state.
    if (unlockPanel) unlockPanel->SetUnlockData(*data, Guarded([this] { UnlockSceneSuccess(); }));
    sceneName->text = ToUpper(data->sceneShowName.Get());
    lockImage->GetObject().SetActive(!data->isunlcok);
}

void SceneButton::FreashSceneChoose() {
    // Cards listen from their creation on, so the notification may arrive before LoadData has
    // supplied a record.
    if (!data) return;
    const bool isCurrent = Main::Sington()->GetUserData()->nowScene.Get() == data->Key();
    outLine->GetObject().SetActive(!isCurrent);
    // Relies on `mapNumber` being set already, which SceneSelect does before it posts the first
    // notification. The card at index 3 turns to page 3.
    if (isCurrent && data->isunlcok) levelSelct->nowPage = mapNumber;
}

void SceneButton::OnClick() {
    if (!data->isunlcok) return;
    // The key is stored before the notification goes out, because the cards read it to decide
    // which of them is current.
    Main::Sington()->GetUserData()->nowScene = data->Key();
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

void SceneButton::UnlockSceneSuccess() {
    // Comes first: FreshDataState takes the lock picture from this flag, and OnClick returns early
    // while it is false.
    data->isunlcok = true;
    FreshDataState();
    // Needs a SceneSelect whose OnStart has run, since that is where `_instance` is set.
    SceneSelect::_instance->FreshUnlockAllItem();
    PerRun<Audio>().Play("Buy");
    OnClick();
}

void SceneButton::OnCreate() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreashSceneChoose");
}

}  // namespace kerbside
