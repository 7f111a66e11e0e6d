#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "core/data/GDEUnlockTypeData.h"
#include "engine/base/Resources.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "services/hub/SDKComponent.h"

namespace kerbside {

class Button;
class Sprite;
class Text;

/// Offers the ways in which something can be unlocked, for coins or for a video, and tells its
/// caller when one has succeeded. All its objects are optional.
class UnlockTypePanel : public SDKComponent {
public:
    using Action = std::function<void()>;

    /// An unlock type, given by its record or its key. No record counts as the empty key.
    struct TypeKey {
        TypeKey(std::string key) : key(std::move(key)) {}
        TypeKey(const char* key) : key(key) {}
        TypeKey(const std::shared_ptr<GDEUnlockTypeData>& record)
            : key(record ? record->Key() : "") {}

        std::string key;
    };

    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int coin = 0;                   ///< The price.
    Event<> successAdditionAction;  ///< After the caller's callback.
    // Each root shows while the thing is locked, and its mask once it is owned.
    Ref<SceneObject> unlockTypesRoot, unlockTypeMaskRoot;
    Ref<SceneObject> coinUnlockRoot, coinUnlockMaskRoot;
    Ref<SceneObject> watchUnlockRoot, watchUnlockMaskRoot;
    Ref<Text> coinPriceText;

    static void Describe(TypeInfo<UnlockTypePanel>& type);

    /// For a record with an unlock type, an owned flag and a price. The callback marks it as owned,
    /// and must look after its own captures.
    template <class T>
    void SetUnlockData(const T& data, Action unlockSuccessCallback) {
        SetUnlockData(data.UnlockType(), !data.Isunlcok(), data.Money(),
                      std::move(unlockSuccessCallback));
    }
    /// `availableFlag` says that the thing is still locked.
    void SetUnlockData(const TypeKey& unlcokType, bool availableFlag, int price,
                       Action unlockSuccessCallback);
    void SetUnlockType(const TypeKey& unlockType, bool availableFlag);
    void SetUnlockSuccessCallback(Action unlockSuccessCallback);
    void UpdatePriceTexts() { UpdateCoinPriceText(); }
    void UpdateCoinPriceText();
    /// Logs the clicks and successes of both ways under that word; with the empty word, nothing.
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void SetUnlockAnalyticsAction(Action coinClickAction, Action coinSuccessAction,
                                  Action watchClickAdAction, Action watchSuccessAdAction);

    void UnLockByCashBuy();
    void UnLockByWatchAd();
    void UnlockSuccess();
    void ShowNoAdDialog();
    void OnRewardAdCompleted() override;

    /// A type allows each kind whose name its key contains; the empty key allows all.
    static bool UnlockTypeAvailable(const TypeKey& unlockType, GDEUnlockTypeDataKeys targetType);
    static bool OnlyUnlockTypeAvailable(const TypeKey& unlockType,
                                        GDEUnlockTypeDataKeys targetType);
    static bool CoinUnlockAvailable(const TypeKey& unlockType);
    static bool WatchUnlockAvailable(const TypeKey& unlockType);
    static bool OnlyCoinUnlockAvailable(const TypeKey& unlockType);
    static bool OnlyWatchUnlockAvailable(const TypeKey& unlockType);

    // These ignore none, and leave alone what is already in that state. A component stands for its
    // object.
    static void ToggleOjectActive(Ref<SceneMember> obj, bool flag);
    template <class T>
    static void ToggleOjectActive(const std::vector<Ref<T>>& list, bool flag) {
        for (const Ref<T>& obj : list) ToggleOjectActive(obj, flag);
    }
    static void ToggleOjectActive(bool flag, std::initializer_list<Ref<SceneMember>> objs);
    static void ToggleButtonInteractable(Ref<Button> btn, bool flag);
    static void ToggleButtonInteractable(const std::vector<Ref<Button>>& list, bool flag);

    static void InvokeAction(const Action& action);
    static void InvokeAction(const Event<>& event) { event.Raise(); }
    static Asset<Sprite> GetIcon(const std::string& iconPath);
    /// For the log: where a callback was written, as far as its type tells.
    template <class... Args>
    static std::string GetActionInfo(const std::function<void(Args...)>& action) {
        return action ? DescribeCallable(action.target_type()) : " null Action";
    }
    /// Appends the items to the first list when `flag` is set, and otherwise to the second.
    template <class T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList,
                        const std::vector<T>& items, bool flag) {
        std::vector<T>& list = flag ? showList : hideList;
        list.insert(list.end(), items.begin(), items.end());
    }
    /// Removes the first occurrence of each item.
    template <class T>
    static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items) {
            const auto found = std::find(list.begin(), list.end(), item);
            if (found != list.end()) list.erase(found);
        }
    }

private:
    static std::string DescribeCallable(const std::type_info& callable);
    void NoteClick(std::string_view way, const Action& analytics) const;

    Action successCallback;
    Action coinClickAnalyticsAction, coinSuccessAnalyticsAction;
    Action watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;
};

}  // namespace kerbside
