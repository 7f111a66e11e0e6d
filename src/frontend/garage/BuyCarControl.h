/*
 * Serves car records to the shared carousel code, which asks for the count, binds the cells and
 * decides when the records are listed.
 */
#pragma once

#include <memory>

#include "frontend/garage/CarouselSource.h"

namespace kerbside {

class GDECarData;

/// Feeds the carousel of vehicles.
class BuyCarControl : public CarouselSource {
public:
    void freshData() { Refresh(); }
    // Counts the repeated list, from which RecordCount works back to the single one.
    int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(_data.size()); }

private:
    void ListRecords() override;
    void Bind(Ref<ListCell> cell, int dataIndex) override;
    // With a base of 0, car 3 is looked for at data index 3.
    int JumpBase() override { return 0; }

    std::vector<std::shared_ptr<GDECarData>> _data;
};

}  // namespace kerbside
