#pragma once

#include "engine/ui/RecyclingList.h"

namespace kerbside {

class CarouselCell;
class Garage;

/// The base of what feeds the garage's carousels, each of which lists its records several times
/// over. Nothing happens before it has started.
class CarouselSource : public ListSource {
public:
    Ref<RecyclingList> scroller;
    Ref<ListCell> cellTemplate;
    Ref<Garage> garage;
    float CellViewSize = 113;

    static void Describe(TypeInfo<CarouselSource>& type);

    /// Lists the records anew, and takes the carousel back to its start.
    void LoadData();
    /// Puts the record of that index in the middle at once.
    void JumpTo(int item_i);

    float GetCellViewSize(RecyclingList&, int) final { return CellViewSize; }
    Ref<ListCell> GetCellView(RecyclingList& view, int dataIndex, int cellIndex) final;

    void OnStart() final;

protected:
    template <class List>
    List Repeated(const List& records) const {
        List repeated;
        for (int pass = 0; pass < Passes(); ++pass) {
            repeated.insert(repeated.end(), records.begin(), records.end());
        }
        return repeated;
    }
    /// Lists the records anew, and redraws the cells where they are.
    void Refresh();
    /// Without the repeats.
    int RecordCount();

    bool loaded = false;

private:
    virtual void ListRecords() = 0;
    virtual void Bind(Ref<ListCell> cell, int dataIndex) = 0;
    /// The data index of the repeat that a jump leads into.
    virtual int JumpBase() = 0;
    int Passes() const { return std::max(scroller->dataNumberMuti, 1); }
};

}  // namespace kerbside
