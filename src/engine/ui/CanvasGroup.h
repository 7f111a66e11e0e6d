#pragma once

#include "engine/ui/UiElement.h"

namespace kerbside {

/// Fades or locks its object and all below it.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;  ///< While off, pointers stop here but nothing answers them.
    bool takesHits = true;     ///< While off, pointers pass through.

    static void Describe(TypeInfo<CanvasGroup>& type);

    void Influence(Appearance& appearance) const override;
};

}  // namespace kerbside
