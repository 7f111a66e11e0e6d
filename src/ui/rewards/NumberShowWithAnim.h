#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace kerbside {

class Text;

/// Shows a whole number, and counts to each new value over a second, also during a pause.
class NumberShowWithAnim : public Component {
public:
    Ref<Text> text;

    static void Describe(TypeInfo<NumberShowWithAnim>& type);

    /// The first number is shown at once. A call during a count is ignored.
    void FreashCoins(int targetNumber);
    Task DoAnim(Ref<Text> numberText, int from, int to, float time, std::function<void()> callback);

    void StartUpdate();
    void StopUpdate() { updates.Stop(); }

    void OnEnable() override { StartUpdate(); }
    void OnDisable() override;

protected:
    /// Runs while the component is enabled, to keep the number fresh.
    virtual Task DoUpdate();

private:
    void FinishCount();

    int money = 232;  ///< The number shown, or being counted to.
    bool firstEnter = true;
    bool FreshFlag = true;  ///< No count is running.
    TaskHandle updates;
    TaskHandle count;
};

}  // namespace kerbside
