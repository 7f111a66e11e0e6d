/*
 * Makes one SceneButton for each environment record and leads back to the cover or on to the
 * garage. OnStart publishes the instance, fills the cards and only then posts the notification on
 * which they show the current choice. From there the cards handle taps themselves, and reach this
 * screen through `_instance` when one is unlocked.
 */
#include "frontend/environments/SceneSelect.h"

#include "core/data/GDEDataExtensions.h"
#include "core/data/GDESceneDataData.h"
#include "core/scenes/Loading.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/SceneLink.h"
#include "frontend/environments/SceneButton.h"
#include "frontend/levels/LevelListMaker.h"
#include "frontend/unlock/UnlockAllItems.h"
#include "frontend/unlock/UnlockAnimate.h"

namespace kerbside {

void SceneSelect::Describe(TypeInfo<SceneSelect>& type) {
    type.Field("unlockAllScenes", &SceneSelect::unlockAllScenes)
        .Field("sceneCreator", &SceneSelect::sceneCreator)
        .Field("nowButton", &SceneSelect::nowButton)
        .Method("InitSceneItems", &SceneSelect::InitSceneItems)
        .Method("FreshUnlockAllItem", &SceneSelect::FreshUnlockAllItem)
        .Method("FreashInfo", &SceneSelect::FreashInfo)
        .Method("Sake", &SceneSelect::Sake)
        .Method("OnBack", &SceneSelect::OnBack)
        .Method("OnNext", &SceneSelect::OnNext);
}

void SceneSelect::InitSceneItems() {
    if (datas.empty()) datas = GDEDataExtensions::GetDataList<GDESceneDataData>();
    // Records and buttons are each fetched only while their list is empty, so later calls reuse
    // both and their indices keep matching.
    if (items.empty()) {
        for (const auto& copy : sceneCreator->MakeList(static_cast<int>(datas.size()))) {
            items.push_back(copy->GetComponent<SceneButton>());
        }
    }
    for (int i = 0; i < std::ssize(datas); ++i) {
        // Indexes `items` by the records' count, so MakeList must have returned a button for each
        // record.
        items[i]->LoadData(datas[i]);
        items[i]->mapNumber = i;
    }
    FreshUnlockAllItem();
}

void SceneSelect::FreshUnlockAllItem() {
    if (unlockAllScenes) unlockAllScenes->SetSceneSelect(this);
}

void SceneSelect::Sake() {
    // A button set here must carry an UnlockAnimate, as the result of the lookup is used
    // unchecked.
    if (nowButton) nowButton->GetComponent<UnlockAnimate>()->shake();
}

void SceneSelect::OnBack() {
    SceneLink::FadeTo("Cover");
}

void SceneSelect::OnNext() {
    Loading::LoadScene("Garage", "Loading");
}

void SceneSelect::OnStart() {
    // Set before any card can be unlocked, because SceneButton::UnlockSceneSuccess calls through
    // it.
    _instance = this;
    InitSceneItems();
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreashInfo");
    // Must follow InitSceneItems. A card without a record ignores the notification, and would be
    // left with its outline as authored.
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

}  // namespace kerbside
