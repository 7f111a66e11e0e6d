/*
 * Feeds a recycling list whose records may be repeated, so that a carousel can run on past its
 * end. OnStart registers the source and loads it; after that the list calls GetCellView for the
 * cells it needs, and a derived class fills them in Bind. Refresh lists the records again and
 * redraws the cells in use.
 */
#include "frontend/garage/CarouselSource.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/garage/CarouselCell.h"
#include "frontend/garage/Garage.h"

namespace kerbside {

void CarouselSource::Describe(TypeInfo<CarouselSource>& type) {
    type.Field("scroller", &CarouselSource::scroller)
        .Field("cellTemplate", &CarouselSource::cellTemplate)
        .Field("garage", &CarouselSource::garage)
        .Field("CellViewSize", &CarouselSource::CellViewSize)
        .Method("LoadData", &CarouselSource::LoadData)
        .Method("JumpTo", &CarouselSource::JumpTo);
}

void CarouselSource::LoadData() {
    loaded = true;
    // Must come before Reload, so that the list is rebuilt from the new records.
    ListRecords();
    scroller->Reload();
}

void CarouselSource::JumpTo(int item_i) {
    // Ignored until the records are loaded. Item 3 with a base of 20 and a centre of 2 jumps to
    // 21, which puts index 23 in the middle.
    if (loaded) scroller->JumpTo(item_i + JumpBase() - scroller->centerNumber);
}

Ref<ListCell> CarouselSource::GetCellView(RecyclingList& view, int dataIndex, int) {
    const Ref<CarouselCell> cell = view.TakeCell(cellTemplate).As<CarouselCell>();
    cell->garage = garage;
    // Folds the repeats together: with 10 records in three passes, indices 3, 13 and 23 all give
    // number 3.
    cell->number = dataIndex % RecordCount();
    cell->GetObject().SetName(fmt::format("Cell_{}_{}", dataIndex, cell->number));
    // Comes last, so that Bind finds the garage and the number already set.
    Bind(cell, dataIndex);
    return cell;
}

void CarouselSource::OnStart() {
    scroller->SetSource(this);
    LoadData();
}

void CarouselSource::Refresh() {
    if (loaded) ListRecords();
    scroller->RefreshActiveCells();
}

int CarouselSource::RecordCount() {
    // Undoes the repetition: 30 cells in 3 passes are 10 records.
    return GetNumberOfCells(*scroller) / Passes();
}

}  // namespace kerbside
