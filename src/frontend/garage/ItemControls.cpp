/*
 * Supplies the paint and wheel carousels with the shown car's items, looked up through the garage
 * at each listing and so never tied to one car.
 */
#include "frontend/garage/ItemControls.h"

#include "frontend/garage/CarItemsView.h"
#include "frontend/garage/Garage.h"

namespace kerbside {

void CarItemControl::Bind(Ref<ListCell> cell, int dataIndex) {
    // The index runs over the repeats: with three items, index 4 is the second item again.
    cell.As<CarItemsView>()->SetData(_data[dataIndex]);
}

const GDEItemList& PaintItemControl::Items() const {
    return garage->GetNowCar().paint_list;
}

const GDEItemList& WheelItemControl::Items() const {
    return garage->GetNowCar().wheel_list;
}

}  // namespace kerbside
