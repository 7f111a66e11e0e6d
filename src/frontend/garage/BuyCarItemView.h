/*
 * Ties a car record to a carousel cell: SetData stores and draws it, and a tap glides the cell to
 * the middle before JumpOver runs.
 */
#pragma once

#include <memory>

#include "frontend/garage/CarouselCell.h"

namespace kerbside {

class GDECarData;

/// A vehicle in its carousel.
class BuyCarItemView : public CarouselCell {
public:
    // Must be set before RefreshCellView, which reads it unchecked.
    std::shared_ptr<GDECarData> _data;

    static void Describe(TypeInfo<BuyCarItemView>& type);

    void SetData(std::shared_ptr<GDECarData> data);
    void RefreshCellView() override;
    void OnClick() { GlideToMiddle(); }
    void JumpOver() override;
};

}  // namespace kerbside
