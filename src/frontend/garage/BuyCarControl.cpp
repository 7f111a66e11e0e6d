/*
 * Lists the garage's cars in repeated form and binds each cell to the record at its position in
 * that list.
 */
#include "frontend/garage/BuyCarControl.h"

#include "frontend/garage/BuyCarItemView.h"
#include "frontend/garage/Garage.h"

namespace kerbside {

void BuyCarControl::ListRecords() {
    _data = Repeated(garage->cars);
}

void BuyCarControl::Bind(Ref<ListCell> cell, int dataIndex) {
    cell.As<BuyCarItemView>()->SetData(_data[dataIndex]);
}

}  // namespace kerbside
