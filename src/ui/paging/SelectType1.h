#pragma once

#include "ui/paging/DragSelector.h"

namespace kerbside {

/// The plain drag selector.
class SelectType1 : public DragSelector {
public:
    bool canDrag = true;

    static void Describe(TypeInfo<SelectType1>& type);

    void OnDrag(const Pointer& pointer) override;

private:
    /// Halves go to the even page.
    int NearestPage(float pages) const override;
};

}  // namespace kerbside
