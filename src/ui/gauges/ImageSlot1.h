#pragma once

#include "ui/gauges/Gauge.h"

namespace kerbside {

/// A gauge that shows its value at once.
class ImageSlot1 : public Gauge {
public:
    bool integeter = false;  ///< The label drops both values' fractions instead of rounding.

    static void Describe(TypeInfo<ImageSlot1>& type);

    void OnFrame() override { ShowWarning(IsInWarningRange()); }

    void FreshInfo(float currentValue) override;

private:
    void SetPercentSlot();
};

}  // namespace kerbside
