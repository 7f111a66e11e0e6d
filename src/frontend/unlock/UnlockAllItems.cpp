/*
 * Keeps an offer active while its list holds a locked record, and unlocks the whole list when its
 * panel reports success. SetGarage or SetSceneSelect supplies the list, and OnStart connects the
 * panel to UnlockAllSuccess. That call is virtual, so the car and environment versions can refresh
 * their own screens after the shared work. The "PurchaseRewardEvent" posted at the end tells
 * observers to check their state again.
 */
#include "frontend/unlock/UnlockAllItems.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/data/GDECarData.h"
#include "core/data/GDESceneDataData.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/environments/SceneSelect.h"
#include "frontend/garage/Garage.h"
#include "frontend/unlock/UnlockTypePanel.h"

namespace kerbside {

template <class T>
void UnlockAllItems_Base<T>::Describe(TypeInfo<UnlockAllItems_Base>& type) {
    type.template Base<AnalyticsEvent>()
        .Field("unlockTypePanel", &UnlockAllItems_Base::unlockTypePanel)
        .Field("unlockSuccessMessages", &UnlockAllItems_Base::unlockSuccessMessages)
        .Method("FreshState", &UnlockAllItems_Base::FreshState)
        .Method("PurchaseRewardEvent", &UnlockAllItems_Base::PurchaseRewardEvent)
        .Method("UnlockAllSuccess", &UnlockAllItems_Base::UnlockAllSuccess);
}

template <class T>
bool UnlockAllItems_Base<T>::HasLockItems(const List& list) {
    // An empty list has no locked record, so an offer without records stays hidden.
    return std::ranges::any_of(list, [](const auto& record) { return !record->Isunlcok(); });
}

template <class T>
void UnlockAllItems_Base<T>::SetDatas(const List& list) {
    // The vector is copied, but its records are shared with the list that was passed in.
    allDatas = list;
    FreshState();
}

template <class T>
void UnlockAllItems_Base<T>::FreshState() {
    GetObject().SetActive(IsInShowCondition());
}

template <class T>
void UnlockAllItems_Base<T>::UnlockAllSuccess() {
    // The records change first, so that the observers told below and FreshState find them
    // unlocked.
    for (const auto& record : allDatas) SetItemUnlock(*record);
    const Ref<NotificationCenter> bus = NotificationCenter::DefaultCenter();
    for (const std::string& message : unlockSuccessMessages) bus->PostNotification(this, message);
    FreshState();
    bus->PostNotification(this, "PurchaseRewardEvent");
}

template <class T>
void UnlockAllItems_Base<T>::SetItemUnlock(T& data) {
    data.SetIsunlcok(true);
}

template <class T>
void UnlockAllItems_Base<T>::OnStart() {
    unlockTypePanel->UpdatePriceTexts();
    unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
    unlockTypePanel->SetUnlockSuccessCallback(Guarded([this] { UnlockAllSuccess(); }));
    NotificationCenter::DefaultCenter()->AddObserver(this, "PurchaseRewardEvent");
}

// The template bodies are in a source file, so each record type in use needs its instantiation
// here.
template class UnlockAllItems_Base<GDECarData>;
template class UnlockAllItems_Base<GDESceneDataData>;

void UnlockAllItems_Cars::SetGarage(Ref<Garage> garage) {
    targetGarage = garage;
    SetDatas(garage->cars);
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    UnlockAllItems_LimitGood::UnlockAllSuccess();
    // Comes after the base call, so the page is refreshed from records that are already unlocked.
    targetGarage->FreashPage();
}

void UnlockAllItems_Scenes::SetSceneSelect(Ref<SceneSelect> target) {
    targetSceneSelect = target;
    SetDatas(target->datas);
}

void UnlockAllItems_Scenes::UnlockAllSuccess() {
    UnlockAllItems_LimitGood::UnlockAllSuccess();
    targetSceneSelect->InitSceneItems();
}

}  // namespace kerbside
