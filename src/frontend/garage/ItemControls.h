#pragma once

#include "core/data/GDEItemData.h"
#include "frontend/garage/CarouselSource.h"

namespace kerbside {

/// Feeds a carousel with one kind of the shown car's items.
class CarItemControl : public CarouselSource {
public:
    /// After a change of car, only `reloadData` gives the cells the new car's items.
    void FreshView(bool reloadData) { reloadData&& loaded ? LoadData() : Refresh(); }
    int GetNumberOfCells(RecyclingList&) final { return static_cast<int>(_data.size()); }

private:
    virtual const GDEItemList& Items() const = 0;
    void ListRecords() final { _data = Repeated(Items()); }
    void Bind(Ref<ListCell> cell, int dataIndex) final;
    int JumpBase() final { return RecordCount(); }

    GDEItemList _data;
};

class PaintItemControl : public CarItemControl {
    const GDEItemList& Items() const override;
};

class WheelItemControl : public CarItemControl {
    const GDEItemList& Items() const override;
};

}  // namespace kerbside
