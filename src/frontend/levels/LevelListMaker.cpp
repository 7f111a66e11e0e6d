/*
 * Copies a template level, numbers the copies from 0 and lays them out in a grid that continues
 * over pages. MakeList makes the copies and the page backgrounds, then positions the copies.
 * PlaceCopies works from the kept list alone, so OnFrame can repeat it to follow changes of the
 * layout fields.
 */
#include "frontend/levels/LevelListMaker.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

namespace {

constexpr int mostCopies = 1'000'000;

Ref<SceneObject> NumberedCopy(Ref<SceneObject> source, int number) {
    const Ref<SceneObject> copy = Instantiate(source, {.parent = source->GetTransform().Parent()});
    copy->SetName(fmt::format("{}_{}", source->Name(), number));
    return copy;
}

}  // namespace

void LevelListMaker::Describe(TypeInfo<LevelListMaker>& type) {
    type.Field("copyLevel", &LevelListMaker::copyLevel)
        .Field("pagebg", &LevelListMaker::pagebg)
        .Field("tileX", &LevelListMaker::tileX)
        .Field("tileY", &LevelListMaker::tileY)
        .Field("tileXDistance", &LevelListMaker::tileXDistance)
        .Field("tileYDistance", &LevelListMaker::tileYDistance)
        .Field("pageDistance", &LevelListMaker::pageDistance)
        .Field("makeNumber", &LevelListMaker::makeNumber)
        .Field("positionOffset", &LevelListMaker::positionOffset)
        .Field("useYDir", &LevelListMaker::useYDir)
        .Field("autoMaker", &LevelListMaker::autoMaker)
        .Field("freashPosition", &LevelListMaker::freashPosition);
}

const std::vector<Ref<SceneObject>>& LevelListMaker::MakeList(int number) {
    const int count = std::clamp(number, 1, mostCopies);
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(NumberedCopy(copyLevel, i));
    if (pagebg && count > 1) {
        // The last page is that of the last level: 30 copies at 10 a page give (30 - 1) / 10 = 2,
        // so pages 0 to 2 get a background.
        for (int page = 0; page <= GetLevelPage(count); ++page) AddPageBackground(page);
    }
    PlaceCopies();
    // The templates go last, because the copies above are made from them.
    Destroy(copyLevel);
    Destroy(pagebg);
    return list;
}

int LevelListMaker::GetLevelPage(int nowlevel) const {
    // With 10 a page, levels 1 to 10 give page 0 and level 11 gives page 1. The lower bound of 1
    // prevents a division by zero when a tile count is 0.
    return (nowlevel - 1) / std::max(GetPageCountPer(), 1);
}

void LevelListMaker::OnCreate() {
    if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::OnFrame() {
    if (freashPosition) PlaceCopies();
}

Vec2 LevelListMaker::PageOrigin(int page) const {
    return (useYDir ? Vec2(0, 1) : Vec2(1, 0)) * (pageDistance * page);
}

void LevelListMaker::AddPageBackground(int page) {
    RectTransform& background = RectOf(*NumberedCopy(pagebg, page));
    background.SetAnchoredPosition(PageOrigin(page));
    background.SetAsFirstSibling();
}

void LevelListMaker::PlaceCopies() {
    // A tile count of 0 would make the divisions below divide by zero.
    if (tileX < 1 || tileY < 1) return;
    for (int i = 0; i < std::ssize(list); ++i) {
        // With 5 columns and 2 rows, index 13 gives slot 3, which is column 3 of row 0 on page 1.
        const int slot = i % GetPageCountPer();
        const int column = slot % tileX;
        const int row = slot / tileX;
        const Vec2 onPage(tileXDistance * column, tileYDistance * row);
        RectOf(*list[i]).SetAnchoredPosition(PageOrigin(GetLevelPage(i + 1)) + onPage +
                                             positionOffset);
    }
}

}  // namespace kerbside
