/*
 * Raises an event when operated; Control decides whether a click gets that far.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace kerbside {

class Button : public Control {
public:
    Event<> onClick;

    static void Describe(TypeInfo<Button>& type);

protected:
    void Operate() override { onClick.Raise(); }
};

}  // namespace kerbside
