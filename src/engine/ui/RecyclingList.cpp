/*
 * Shows a source's cells as an endless row, of which just those near the middle of the view exist.
 * `Reload` measures the cells into `middles` and `loopLength`; while `middles` is empty, jumps,
 * glides and updates return early. Drags, jumps and glides work by changing `scroll`, and
 * `UpdateCells` then recycles the cells that have left, asks the source for those that have come
 * in and places them. Cell indices run on in both directions, and are wrapped to a data index
 * where the source or `middles` is asked.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {
namespace {

constexpr float throwTime = 0.12f;  ///< A flick carries on as far as its speed would in this time.
constexpr float snapTime = 0.3f;

}  // namespace

void RecyclingList::Describe(TypeInfo<RecyclingList>& type) {
    type.Field("spacing", &RecyclingList::spacing)
        .Field("centerNumber", &RecyclingList::centerNumber)
        .Field("dataNumberMuti", &RecyclingList::dataNumberMuti)
        .Field("onDragEnd", &RecyclingList::onDragEnd)
        .Method("Reload", &RecyclingList::Reload)
        .Method("RefreshActiveCells", &RecyclingList::RefreshActiveCells)
        .Method("JumpTo", &RecyclingList::JumpTo);
}

void RecyclingList::OnBeginDrag(const Pointer& pointer) {
    // A glide left running would go on writing `scroll` against the drag.
    if (drag.Begin(pointer)) glide.Kill();
}

void RecyclingList::OnDrag(const Pointer& pointer) {
    // Cells stand at their middle less `scroll`, so it falls as the pointer moves right.
    // `OnLateFrame` then moves the cells.
    scroll -= drag.Move(pointer, RectOf(*this)).x;
}

void RecyclingList::OnEndDrag(const Pointer& pointer) {
    if (!drag.End(pointer) || middles.empty()) return;
    // At 1000 units a second to the left, this looks for the cell nearest to a place 120 units
    // further on.
    const int middle = NearestCell(scroll - drag.Velocity().x * throwTime);
    Glide(MiddleOf(middle), snapTime).OnComplete(this, [this, middle] {
        // With 12 cells and a `dataNumberMuti` of 3 there are 4 records, so middle cell 9 is
        // reported as 1.
        onDragEnd.Raise(WrapIndex(middle, CellCount() / std::max(dataNumberMuti, 1)));
    });
}

void RecyclingList::Reload() {
    for (const Ref<ListCell>& cell : cells) Recycle(cell);
    cells.clear();
    middles.clear();
    loopLength = 0;
    const int count = source ? source->GetNumberOfCells(*this) : 0;
    for (int i = 0; i < count; ++i) {
        // Widths 100 and 60 with a spacing of 10 give middles 55 and 145 and a loop of 180. The
        // lower limit of 1 keeps `loopLength` above 0, since `NearestCell` and `GlideTo` divide by
        // it.
        const float pitch = std::max(source->GetCellViewSize(*this, i) + spacing, 1.0f);
        middles.push_back(loopLength + pitch / 2);
        loopLength += pitch;
    }
    JumpTo(0);
}

void RecyclingList::RefreshActiveCells() {
    for (const Ref<ListCell>& cell : cells) {
        if (cell) cell->RefreshCellView();
    }
}

void RecyclingList::JumpTo(int dataIndex) {
    glide.Kill();
    if (middles.empty()) return;
    // With a `centerNumber` of 2, index 0 puts cell 2 in the middle. The sum may pass the last
    // cell, which `MiddleOf` allows.
    scroll = MiddleOf(WrapIndex(dataIndex, CellCount()) + centerNumber);
    UpdateCells();
}

void RecyclingList::GlideTo(int dataIndex, float seconds, Ref<Object> owner,
                            std::function<void()> onArrival) {
    if (middles.empty()) return;
    const float place = MiddleOf(dataIndex + centerNumber);
    // In a loop of 1000, from 2950 to a place at 100 is -2.85 loops, rounded to -3. The target
    // becomes 3100, which is 150 ahead instead of 2850 back.
    const float loopsAway = std::round((place - scroll) / loopLength);
    Glide(place - loopsAway * loopLength, seconds)
        .Eased(Ease::Linear)
        .OnComplete(owner, std::move(onArrival));
}

Ref<ListCell> RecyclingList::TakeCell(Ref<ListCell> cellTemplate) {
    const auto spare = std::ranges::find_if(
        spares, [&](Ref<ListCell> cell) { return cell && cell->madeFrom == cellTemplate; });
    Ref<ListCell> cell;
    if (spare != spares.end()) {
        cell = *spare;
        spares.erase(spare);
    } else {
        cell = Instantiate(cellTemplate, {.parent = GetTransform()});
        cell->madeFrom = cellTemplate;
        cell->list = this;
        // Makes an anchored x of 0 the middle of the list, from which `UpdateCells` counts.
        RectOf(*cell).AnchorTo(Vec2(0.5f));
    }
    cell->GetObject().SetActive(true);
    return cell;
}

float RecyclingList::MiddleOf(int cellIndex) const {
    const int dataIndex = WrapIndex(cellIndex, CellCount());
    // Of 5 cells, index -1 is data index 4, and (-1 - 4) / 5 puts it one loop back.
    const int loops =
        (cellIndex - dataIndex) / CellCount();  // Exact: the two differ by whole loops.
    return middles[dataIndex] + loopLength * static_cast<float>(loops);
}

int RecyclingList::NearestCell(float place) const {
    // Starts at the last cell of the loop before, which lies left of `place`, and steps right
    // while the next cell is nearer. On a tie the left one stays.
    int nearest = static_cast<int>(std::floor(place / loopLength)) * CellCount() - 1;
    while (MiddleOf(nearest + 1) - place < place - MiddleOf(nearest)) ++nearest;
    return nearest;
}

Tween RecyclingList::Glide(float place, float seconds) {
    glide.Kill();
    const auto moveTo = [this](float value) {
        scroll = value;
        UpdateCells();
    };
    glide = tween::Float(
                this, [this] { return scroll; }, moveTo, place, seconds)
                .Unscaled();
    return glide;
}

void RecyclingList::UpdateCells() {
    if (middles.empty() || !source) return;
    // The margin keeps out a cell that only touches the edge.
    const float reach = RectOf(*this).Size().x / 2 - 1;
    const int middle = NearestCell(scroll);
    const int first = std::min(NearestCell(scroll - reach), middle - centerNumber);
    const int last = std::max(NearestCell(scroll + reach), middle + centerNumber);
    const auto end = [this] { return firstCell + static_cast<int>(cells.size()); };

    // Recycling comes before making, so that `TakeCell` can hand out these cells again in the same
    // pass.
    for (; !cells.empty() && firstCell < first; ++firstCell, cells.pop_front())
        Recycle(cells.front());
    for (; !cells.empty() && end() > last + 1; cells.pop_back()) Recycle(cells.back());
    // After a long jump no cell is left, and filling on from the old `firstCell` would make each
    // cell in between.
    if (cells.empty()) firstCell = first;
    while (firstCell > first) cells.push_front(MakeCell(--firstCell));
    while (end() <= last) cells.push_back(MakeCell(end()));

    for (int i = first; i <= last; ++i) {
        const Ref<ListCell> cell = cells[i - first];
        if (cell) RectOf(*cell).SetAnchoredPosition({MiddleOf(i) - scroll, 0});
    }
}

Ref<ListCell> RecyclingList::MakeCell(int cellIndex) {
    const int dataIndex = WrapIndex(cellIndex, CellCount());
    const Ref<ListCell> cell = source->GetCellView(*this, dataIndex, cellIndex);
    // Set once the source has filled the cell; until then a reused cell holds the index of its
    // former use.
    cell->dataIndex = dataIndex;
    RectOf(*cell).SetSize(LayoutAxis::Horizontal, source->GetCellViewSize(*this, dataIndex));
    return cell;
}

void RecyclingList::Recycle(Ref<ListCell> cell) {
    if (!cell) return;
    cell->GetObject().SetActive(false);
    spares.push_back(cell);
}

}  // namespace kerbside
