#include "level/freemode/SaveMePanel.h"

#include "core/TimeManager.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SaveMePanel::Describe(TypeInfo<SaveMePanel>& type) {
    type.Field("coinPrice", &SaveMePanel::coinPrice);
}

void SaveMePanel::SetWaitSaveMe(int price, std::function<void()> success,
                                std::function<void()> callBack) {
    TimeManager::SetScale(0);
    coinPrice = price;
    succeedSaveMeEvent = std::move(success);
    waitOverEvent = std::move(callBack);
}

}  // namespace kerbside
