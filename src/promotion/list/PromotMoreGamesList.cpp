#include "promotion/list/PromotMoreGamesList.h"

#include "engine/scene/SceneObject.h"

namespace kerbside {

Ref<PromotMoreGamesList> PromotMoreGamesList::Instance() {
    if (!instance) instance = CreateKept<PromotMoreGamesList>("PromotMoreGamesList");
    return instance;
}

void PromotMoreGamesList::ShowAndCheckAfterTimeout(Callback showSuccessCallback,
                                                   Callback showFailCallback) {
    // Without a promotion server there is nothing to wait for.
    ShowAndCheckRightNow(std::move(showSuccessCallback), std::move(showFailCallback));
}

void PromotMoreGamesList::ShowAndCheckRightNow(Callback showSuccessCallback,
                                               Callback showFailCallback) {
    showing = readyToShow;
    if (showing) {
        onClosed = std::move(showSuccessCallback);
    } else if (showFailCallback) {
        showFailCallback();
    }
}

void PromotMoreGamesList::Close() {
    showing = false;
    if (const Callback callback = std::exchange(onClosed, nullptr)) callback();
}

}  // namespace kerbside
