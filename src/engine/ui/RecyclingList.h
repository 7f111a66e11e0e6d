#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/DragTracker.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

class RecyclingList;

/// The base of a RecyclingList's cells. The list fills in the fields.
class ListCell : public Component {
public:
    Ref<RecyclingList> list;
    int dataIndex = 0;

    /// Shows its data again.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    Ref<ListCell> madeFrom;
};

/// The base of what feeds a RecyclingList.
class ListSource : public Component {
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// The cell's width.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Takes a cell from `list.TakeCell` and fills it. `cellIndex` counts on through the loops.
    virtual Ref<ListCell> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

/// A row of cells that loops for ever and comes to rest with one of them in its middle. Only the
/// cells in sight exist, and those that leave are used again. It runs on real time.
///
/// Its position is named by the cell that stands `centerNumber` places before the middle one.
class RecyclingList : public Component, public DragHandler {
public:
    float spacing = 0;
    int centerNumber = 2;
    int dataNumberMuti = 1;  ///< How many times over the source lists its records.
    /// After a drag, once it is at rest: the index of the middle record among the unrepeated ones.
    Event<int> onDragEnd;

    static void Describe(TypeInfo<RecyclingList>& type);

    void OnLateFrame() override { UpdateCells(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    /// It is first asked at the next `Reload`.
    void SetSource(Ref<ListSource> newSource) { source = newSource; }
    /// Measures and fills all cells anew, and goes back to index 0.
    void Reload();
    void RefreshActiveCells();

    int CellCount() const { return static_cast<int>(middles.size()); }
    /// From left to right; at least `centerNumber` on each side of the middle one.
    const std::deque<Ref<ListCell>>& ActiveCells() const { return cells; }

    /// Indices wrap. The active cells are up to date on return.
    void JumpTo(int dataIndex);
    /// At a steady speed and the short way round. A drag or another jump cancels `onArrival`.
    void GlideTo(int dataIndex, float seconds, Ref<Object> owner, std::function<void()> onArrival);

    /// A spare cell that was made from `cellTemplate`, or else a new one.
    Ref<ListCell> TakeCell(Ref<ListCell> cellTemplate);

private:
    // A cell index counts on through the loops, in both directions.
    float MiddleOf(int cellIndex) const;
    int NearestCell(float place) const;

    Tween Glide(float place, float seconds);
    void UpdateCells();
    Ref<ListCell> MakeCell(int cellIndex);
    void Recycle(Ref<ListCell> cell);

    Ref<ListSource> source;
    std::vector<float> middles;  ///< Of each cell, along one loop.
    float loopLength = 0;
    float scroll = 0;  ///< The place along the loops that is in the middle of the view.
    std::deque<Ref<ListCell>> cells;
    int firstCell = 0;
    std::vector<Ref<ListCell>> spares;
    DragTracker drag;
    Tween glide;
};

}  // namespace kerbside
