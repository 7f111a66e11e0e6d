#pragma once

#include <functional>

#include "engine/base/PerRun.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiElement.h"

namespace kerbside {

/// The base of what the player operates. It squashes while pressed and greys while it is not
/// interactable, both only in the picture, which leaves its transform and colours to others.
class Control : public UiElement, public PointerHandler {
public:
    bool interactable = true;
    float pressScale = 0.93f;
    bool silent = false;

    /// Set by the application; called for each click on a control that is not silent.
    static inline RunLocal<std::function<void()>> playClick;

    static void Describe(TypeInfo<Control>& type);

    void OnFrame() override;
    void OnDisable() override { squash = squashSpeed = 0; }
    void Influence(Appearance& appearance) const override;

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { --presses; }
    void OnPointerClick(const Pointer&) override;

protected:
    /// A click, while it is interactable.
    virtual void Operate() {}

private:
    int presses = 0;
    float squash = 0;  ///< From 0 at rest to 1 when pressed, and springing past both.
    float squashSpeed = 0;
};

}  // namespace kerbside
