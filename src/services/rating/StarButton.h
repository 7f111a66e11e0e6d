#pragma once

#include "engine/ui/PointerHandler.h"
#include "services/rating/StarHandler.h"

namespace kerbside {

/// One star of the rating prompt. Its handler fills in the fields.
class StarButton : public Component, public PointerHandler {
public:
    int ID = 0;
    Ref<StarHandler> Handler;

    void OnPointerClick(const Pointer&) override;
    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;
};

}  // namespace kerbside
