#pragma once

#include <memory>

#include "services/analytics/AnalyticsEvent.h"

namespace kerbside {

class Garage;
class GDECarData;
class GDESceneDataData;
class SceneSelect;
class UnlockTypePanel;

/// An offer to unlock all records of a list at once, which shows while any of them is locked. Its
/// price and its buttons are those authored on its panel. T is a car or an environment record.
template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    using List = std::vector<std::shared_ptr<T>>;

    Ref<UnlockTypePanel> unlockTypePanel;
    std::vector<std::string> unlockSuccessMessages{""};  ///< Posted after the purchase.
    List allDatas;

    static void Describe(TypeInfo<UnlockAllItems_Base>& type);

    static bool HasLockItems(const List& list);
    void SetDatas(const List& list);
    void FreshState();
    /// Some offer of the scene has been bought.
    void PurchaseRewardEvent() { FreshState(); }

    virtual void UnlockAllSuccess();
    virtual void SetItemUnlock(T& data);
    virtual bool IsInShowCondition() const { return HasLockItems(allDatas); }

    void OnStart() override;
};

/// An offer of things that can be bought only once.
template <class T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {};

class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<GDECarData> {
public:
    void SetGarage(Ref<Garage> garage);
    void UnlockAllSuccess() override;

private:
    Ref<Garage> targetGarage;
};

class UnlockAllItems_Scenes : public UnlockAllItems_LimitGood<GDESceneDataData> {
public:
    void SetSceneSelect(Ref<SceneSelect> target);
    void UnlockAllSuccess() override;

private:
    Ref<SceneSelect> targetSceneSelect;
};

}  // namespace kerbside
