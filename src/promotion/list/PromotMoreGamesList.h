#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace kerbside {

/// The full-screen list of the makers' other games. It lasts for the whole run.
class PromotMoreGamesList : public Component {
public:
    using Callback = std::function<void()>;

    bool readyToShow = false;  ///< It has games to show.

    static Ref<PromotMoreGamesList> Instance();

    /// Hides the list until it is asked for.
    void InitWithCheckTimeout() { showing = false; }
    // One of the callbacks runs once: the first when the list closes, the second if it cannot open.
    void ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback);
    void ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback);
    void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback,
                      bool /*forceTimeOut*/) {
        ShowAndCheckRightNow(std::move(showSuccessCallback), std::move(showFailCallback));
    }
    void Close();

    bool InShowingPromotMoregameList() const { return showing; }

private:
    static inline Ref<PromotMoreGamesList> instance;

    bool showing = false;
    Callback onClosed;
};

}  // namespace kerbside
