/*
 * Draws a car's icon and lock from its record, and reports the car to the garage once a tap has
 * brought it to the middle.
 */
#include "frontend/garage/BuyCarItemView.h"

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/garage/Garage.h"

namespace kerbside {

void BuyCarItemView::Describe(TypeInfo<BuyCarItemView>& type) {
    type.Base<CarouselCell>().Method("OnClick", &BuyCarItemView::OnClick);
}

void BuyCarItemView::SetData(std::shared_ptr<GDECarData> data) {
    _data = std::move(data);
    RefreshCellView();
}

void BuyCarItemView::RefreshCellView() {
    SetLock(!_data->isunlcok);
    // Car number 7 loads "Icon/CarIcons/7".
    ShowIcon("Icon/CarIcons/" + ToText(_data->number.Get()));
}

void BuyCarItemView::JumpOver() {
    garage->BuyCarDragEnd(_number);
}

}  // namespace kerbside
