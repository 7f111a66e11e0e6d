/*
 * Moves a looping carousel of nine cells by jumps, drags and glides, and checks which cells are in
 * view and what is reported. A cell of 90 plus 10 of spacing takes 100, so five fill the 500-wide
 * view and the third sits in the middle. Tests read the cells through Shown and the reports of
 * drags through settled.
 */
#include "CanvasTest.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RecyclingList.h"

namespace kerbside {

/// Three records, three times over.
class NineCells : public ListSource {
public:
    Ref<ListCell> cellTemplate;

    int GetNumberOfCells(RecyclingList&) override { return 9; }
    float GetCellViewSize(RecyclingList&, int) override { return 90; }
    Ref<ListCell> GetCellView(RecyclingList& list, int, int) override {
        return list.TakeCell(cellTemplate);
    }
};

namespace {

using testing::ElementsAre;

class Carousel : public CanvasTest {
protected:
    Carousel() {
        TypeRegistry::Global().Add<NineCells>();
        TypeRegistry::Global().Add<ListCell>();
        Show(R"(
  - {name: Cell, active: false, rect: {}, components: {ListCell: {}, Image: {}, Button: {}}}
  - name: List
    rect: {size: [500, 100]}
    components: {Image: {}, RecyclingList: {spacing: 10, dataNumberMuti: 3}})");
        list = Get<RecyclingList>("List");
        const Ref<NineCells> source = list->AddComponent<NineCells>();
        source->cellTemplate = Get<ListCell>("Cell");
        list->SetSource(source);
        list->Reload();
        list->onDragEnd.Listen(canvas, [this](int record) { settled.push_back(record); });
    }

    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (const Ref<ListCell>& cell : list->ActiveCells()) indices.push_back(cell->dataIndex);
        return indices;
    }

    Ref<RecyclingList> list;
    std::vector<int> settled;
};

TEST_F(Carousel, JumpsWrapAndTakeEffectAtOnceWithTheSameFewCells) {
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));
    // Indices wrap at nine: 16 lands on 7, which becomes the first cell in view, and 7 + 2 wraps
    // to 0 in the middle.
    for (const int index : {3, -2, 16}) list->JumpTo(index);
    EXPECT_THAT(Shown(), ElementsAre(7, 8, 0, 1, 2));
    EXPECT_THAT(RectOf(*list->ActiveCells()[2]).ScreenRect().Centre(), IsNear(middle, 0.01f));
    EXPECT_EQ(list->GetTransform().ChildCount(), 5);
    Run(1s);
    EXPECT_THAT(settled, ElementsAre());
}

TEST_F(Carousel, ADragReportsTheMiddleRecordOnceItHasSnappedEvenWithTimeStopped) {
    Time::SetScale(0);
    Pull(middle, middle + Vec2(370, 0));
    Run(300ms);
    Touch(Phase::Up, middle + Vec2(370, 0));
    EXPECT_THAT(settled, ElementsAre());
    Run(1s);
    // A pull of 370 is 3.7 cells and snaps to 4, so the first cell goes from 0 to -4, which wraps
    // to 5. Cell 7 is then in the middle and stands for record 7 % 3 = 1.
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 8, 0));
    EXPECT_THAT(settled, ElementsAre(1));
}

TEST_F(Carousel, AGlideGoesTheShortWayRoundAndADragCancelsIt) {
    int arrivals = 0;
    list->GlideTo(8, 0.2f, canvas, [&] { ++arrivals; });
    Run(100ms);
    // Going back one cell from 0 is shorter than going on eight. Halfway there, the cells at both
    // ends are partly in view, hence six.
    EXPECT_THAT(Shown(), ElementsAre(8, 0, 1, 2, 3, 4));
    Run(200ms);
    EXPECT_THAT(Shown(), ElementsAre(8, 0, 1, 2, 3));
    EXPECT_EQ(arrivals, 1);

    list->GlideTo(2, 1, canvas, [&] { ++arrivals; });
    // The pull begins during the one-second glide, whose callback then never runs.
    Pull(middle, middle + Vec2(100, 0));
    Run(2s);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace kerbside
