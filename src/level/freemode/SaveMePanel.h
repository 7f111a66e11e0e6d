#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace kerbside {

/// Offers, with time stopped, to put a vehicle that has left the road back on it.
class SaveMePanel : public Component {
public:
    int coinPrice = 0;

    static void Describe(TypeInfo<SaveMePanel>& type);

    /// Opens the offer. It ends in `success` or in `callBack`.
    void SetWaitSaveMe(int price, std::function<void()> success, std::function<void()> callBack);

private:
    std::function<void()> succeedSaveMeEvent;
    std::function<void()> waitOverEvent;
};

}  // namespace kerbside
