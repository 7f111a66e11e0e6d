#pragma once

#include <memory>

#include "frontend/garage/CarouselCell.h"

namespace kerbside {

class GDEItemData;

/// A paint or a wheel in its carousel.
class CarItemsView : public CarouselCell {
public:
    enum class ItemType { wheel, paint };

    ItemType type = ItemType::wheel;
    std::shared_ptr<GDEItemData> _data;

    static void Describe(TypeInfo<CarItemsView>& type);

    void SetData(std::shared_ptr<GDEItemData> data);
    void RefreshCellView() override;
    /// A tap on the cell.
    void OnClick_Jump() { GlideToMiddle(); }
    void JumpOver() override;
    /// The carousel has come to rest here: the car wears the item, and a locked one is offered.
    void OnClick();
    /// Asks the garage to put the item on the car.
    void ChangeData();

    // The offer's answers.
    void BuyYes();
    void WatchBuyOk();

private:
    /// An unseen copy for the offer to answer to. This cell may be showing another item by then, or
    /// be out of use.
    Ref<SceneObject> MakeStandIn();

    static inline Ref<SceneObject> standIn;
};

}  // namespace kerbside
