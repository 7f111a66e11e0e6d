/*
 * Lays a road of tiles from four parallel lists of names, positions, angles and stop flags,
 * between a start tile and an end tile. The lists are filled from a written route or by a random
 * generator, and CreatLevel instantiates what they hold. The laid tiles stand in loadmap in
 * driving order, which Lane follows, while CreatLevel and LayEnds also enter them in tilesByName,
 * where Locate looks. Old tiles have to be cleared before new ones are laid, and LayEnds has to
 * come last, as it puts the start before and the end after whatever loadmap holds.
 */
#include "world/roads/RoadMapCreator.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/spline/Spline.h"
#include "world/roads/Map.h"
#include "world/roads/RoadGrid.h"
#include "world/roads/RoadLayout.h"
#include "world/roads/RoadMapLoader.h"

namespace kerbside {

namespace {

constexpr int generatorSteps = 1000;
constexpr float secondsPerTile = 13;

bool IsAuthoring() {
    return Launch::Current().mode == Launch::Mode::Author;
}

/// Returns whether the tile can be afforded as far as this class goes.
bool Spend(bool inClass, int& budget) {
    // A tile outside the class costs nothing. One inside takes one from the budget, so a budget of
    // 2 falls to 1 and then to 0, after which the tile is refused and the budget stays at 0.
    if (!inClass) return true;
    if (budget <= 0) return false;
    --budget;
    return true;
}

// No tile, no layout or no lane yet gives an empty line, which adds no points to the whole lane.
Polyline LaneOf(const Ref<Map>& tile) {
    const Ref<RoadLayout> layout = tile ? tile->GetComponent<RoadLayout>() : nullptr;
    return layout && layout->Lane() ? layout->Lane()->Line() : Polyline();
}

}  // namespace

void RoadMapCreator::Describe(TypeInfo<RoadMapCreator>& type) {
    type.Field("autoCreat", &RoadMapCreator::autoCreat)
        .Field("mapLoader", &RoadMapCreator::mapLoader)
        .Field("route", &RoadMapCreator::route)
        .Field("easyCount", &RoadMapCreator::easyCount)
        .Field("mediumCount", &RoadMapCreator::mediumCount)
        .Field("hardCount", &RoadMapCreator::hardCount)
        .Field("easyCountSave", &RoadMapCreator::easyCountSave)
        .Field("mediumCountSave", &RoadMapCreator::mediumCountSave)
        .Field("hardCountSave", &RoadMapCreator::hardCountSave)
        .Field("mapIndex", &RoadMapCreator::mapIndex)
        .Field("loadmap", &RoadMapCreator::loadmap)
        .Field("nowIndex", &RoadMapCreator::nowIndex)
        .Field("nowVec", &RoadMapCreator::nowVec)
        .Field("roadNumber", &RoadMapCreator::roadNumber)
        .Field("mapsName", &RoadMapCreator::mapsName)
        .Field("mapsPosition", &RoadMapCreator::mapsPosition)
        .Field("mapsAnlge", &RoadMapCreator::mapsAnlge)
        .Field("stopsActive", &RoadMapCreator::stopsActive)
        .Field("startMapPosition", &RoadMapCreator::startMapPosition)
        .Field("startMapAngle", &RoadMapCreator::startMapAngle)
        .Field("endMapPosition", &RoadMapCreator::endMapPosition)
        .Field("endMapAngle", &RoadMapCreator::endMapAngle)
        .Field("BestTime", &RoadMapCreator::BestTime)
        .Field("endPosition", &RoadMapCreator::endPosition)
        .Field("endRotation", &RoadMapCreator::endRotation)
        .Field("hasCreatLevel", &RoadMapCreator::hasCreatLevel)
        .Field("roadWall", &RoadMapCreator::roadWall)
        .Field("ThiefRoad", &RoadMapCreator::ThiefRoad)
        .Method("CreatLevel", &RoadMapCreator::CreatLevel)
        .Method("ClearInstantiateLevel", &RoadMapCreator::ClearInstantiateLevel)
        .Method("CrearWorld", &RoadMapCreator::CrearWorld)
        .Method("CreatOne", &RoadMapCreator::CreatOne)
        .Method("Clear", &RoadMapCreator::Clear)
        .Method("SaveEndPosition", &RoadMapCreator::SaveEndPosition);
}

void RoadMapCreator::OnCreate() {
    // The field is true by default, and with that CreatLevel would return at once in play.
    hasCreatLevel = false;
    if (autoCreat) CreatLevel();
}

void RoadMapCreator::CreatLevel() {
    // The exchange reads the flag and sets it in one go. When authoring it is not even reached, so
    // the road can be laid again after each change.
    if (!IsAuthoring() && std::exchange(hasCreatLevel, true)) return;
    Log::Info("Create Level {}", ToText(static_cast<float>(Time::Now())));
    ClearInstantiateLevel();
    if (!mapLoader) return;
    if (!route.empty()) StoreRoute();

    Vec3 previous = startMapPosition;
    // The lists are separate fields and may differ in length, so the shortest decides how many
    // entries are read.
    const size_t count =
        std::min({mapsName.size(), mapsPosition.size(), mapsAnlge.size(), stopsActive.size()});
    for (size_t i = 0; i < count; ++i) {
        // Where several templates share the name, a copy of each is laid in the same place and
        // tilesByName keeps the last; a name without a template lays nothing.
        for (const Template& source : mapLoader->Named(mapsName[i])) {
            const Ref<Map> tile = Lay(source, mapsPosition[i], mapsAnlge[i]);
            loadmap.push_back(tile);
            // The step from the previous position to this one gives the direction in which the
            // tile is entered. The first tile is measured from the start tile.
            tile->Enter(grid::CellAt(mapsPosition[i] - previous));
            if (!stopsActive[i]) tile->DestoryBusStop();
            // Tiles are numbered from 1, without the start tile. A name from the route is a second
            // key to the same tile, as StoreRoute stores one entry for each step.
            tilesByName[std::to_string(i + 1)] = tile;
            if (i < route.size() && !route[i].name.empty()) tilesByName[route[i].name] = tile;
        }
        previous = mapsPosition[i];
    }
    LayEnds();
}

void RoadMapCreator::ClearInstantiateLevel() {
    // Until the frame ends they would lend their splines and colliders to the road that follows.
    for (const Ref<Map>& tile : loadmap) {
        if (tile) tile->GetObject().SetActive(false);
    }
    ExtensityMethod::ClearListItemGameObject(loadmap);
    tilesByName.clear();
}

std::optional<RoadMapCreator::Pose> RoadMapCreator::Locate(std::string_view place) const {
    // Without a separator the search gives npos, which is cut down to the length, so that the
    // detail is empty and substr stays in range.
    const size_t cut = std::min(place.find_first_of("/@"), place.size());
    const std::string_view detail = place.substr(cut);
    const auto named = tilesByName.find(place.substr(0, cut));
    if (named != tilesByName.end() && named->second) {
        if (detail.starts_with('/')) {
            const Ref<Transform> mark = named->second->FindMark(detail.substr(1));
            if (mark) return Pose{mark->Position(), mark->Rotation()};
        } else if (const auto share = detail.empty() ? 0.5f : ParseFloat(detail.substr(1))) {
            // The branch depends on whether a number was read, not on its value, so "3@0" is valid
            // and means the lane's start.
            const Polyline lane = LaneOf(named->second);
            const float along = lane.Length() * *share;
            return Pose{lane.PointAt(along), LookRotation(lane.DirectionAt(along))};
        }
    }
    // A missing tile, an unknown mark and a share that is not a number all end up here.
    Log::Fault("{}: the road has no place '{}'", Path(), place);
    return std::nullopt;
}

Polyline RoadMapCreator::Lane() const {
    Polyline whole;
    for (const Ref<Map>& tile : loadmap) {
        const Polyline lane = LaneOf(tile);
        for (const Vec3& point : lane.Points()) whole.Add(point);
    }
    return whole;
}

void RoadMapCreator::CrearWorld() {
    Clear();
    if (!mapLoader) return;
    // CreatOne spends these copies, so the designer's own figures survive.
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;
    if (std::min({easyCount, mediumCount, hardCount}) >= 0) {
        // A step that draws a tile it cannot afford lays nothing, so there are many more steps
        // than tiles to expect. Tiles of no class are free, and for them this limit is the only
        // end.
        for (int step = 0; step < generatorSteps; ++step) CreatOne();
    }
    // This must be read before LayEnds, which appends the end tile to loadmap. If nothing was
    // generated, the road leaves straight from the start tile.
    const Vec2 exit =
        (loadmap.empty() ? mapLoader->startMap.Get<Map>() : loadmap.back())->outMapVec;
    // StoreEnds adds the exit itself, so it needs the cell before nowVec moves on: from (0, 4)
    // with exit (1, 0) the end lies at (1, 4).
    StoreEnds(nowVec, exit);
    nowVec += exit;
    LayEnds();
    // The template needs only the stored lists.
    if (IsAuthoring()) ClearInstantiateLevel();
}

void RoadMapCreator::CreatOne() {
    if (!mapLoader || mapLoader->maps.empty()) return;
    const Template source = Random::Pick(mapLoader->maps);
    const Ref<Map> kind = source.Get<Map>();
    if (!Spend(kind->easy, easyCountSave) || !Spend(kind->medium, mediumCountSave) ||
        !Spend(kind->hard, hardCountSave)) {
        return;
    }
    // Each tile is entered in the direction in which the one before it leaves.
    const Vec2 entry =
        nowIndex == 0 || loadmap.empty() ? grid::firstDirection : loadmap.back()->outMapVec;
    nowVec += entry;
    const Ref<Map> tile = Lay(source, grid::PositionOf(nowVec), {});
    tile->ChooseRotateRandom(entry.x, entry.y);
    loadmap.push_back(tile);
    mapIndex.push_back(nowVec);
    // The angles are read only after ChooseRotateRandom, and rounded to whole degrees, so that
    // CreatLevel can lay the same road again without chance. With the stop flag false, it will
    // also call DestoryBusStop on the tile.
    Store(tile->Name(), grid::PositionOf(nowVec), glm::round(tile->GetTransform().Angles()), false);
    ++nowIndex;
}

void RoadMapCreator::Clear() {
    nowIndex = 0;
    nowVec = {};
    // The member is emptied before the first tile goes, so nothing that runs during the
    // destruction finds a dead tile in it.
    for (const Ref<Map>& tile : std::exchange(loadmap, {})) {
        if (tile) DestroyNow(tile->GetObject());
    }
    mapIndex.clear();
    // A route left here would replace the generated road at the next CreatLevel.
    route.clear();
    ClearStoredRoad();
}

void RoadMapCreator::SaveEndPosition() {
    if (const Ref<SceneObject> point = FindObject("FinalPointLoad")) {
        endPosition = point->GetTransform().Position();
        endRotation = point->GetTransform().Angles();
    }
}

// Walks the route with a cell and a direction: each step moves one cell on, stores the tile there
// and then turns. Heading (0, 1) from the start, a straight tile lies at (0, 1), a right turn at
// (0, 2) and the tile after it at (1, 2).
void RoadMapCreator::StoreRoute() {
    ClearStoredRoad();
    // The start tile holds the first cell. With it in the list, the list's size is also the number
    // of the tile being placed.
    std::vector<Vec2> taken{{0, 0}};
    Vec2 direction = grid::firstDirection;
    const auto advance = [&](std::string_view tile) {
        const Vec2 cell = taken.back() + direction;
        if (std::find(taken.begin(), taken.end(), cell) != taken.end()) {
            Log::Fault("{}: tile {} ({}) lies on an earlier one", Path(), taken.size(), tile);
        }
        return taken.emplace_back(cell);
    };
    for (const RouteStep& step : route) {
        const std::vector<Template> sources = mapLoader->Named(step.tile);
        if (sources.empty()) {
            Log::Fault("{}: there is no tile '{}'", Path(), step.tile);
        } else if (sources.front().Get<Map>()->is90 == (step.turn == RouteStep::Turn::None)) {
            // Reached when a turning tile has no turn or a straight tile has one. Only the first
            // tile of that name is examined.
            Log::Fault("{}: 'left' and 'right' go with turning tiles, and only with them ({})",
                       Path(), step.tile);
        }
        // The yaw depends on the direction of entry, so the direction may change only after this.
        Store(step.tile, grid::PositionOf(advance(step.tile)), {0, step.TileYaw(direction), 0},
              step.stop);
        direction = step.Exit(direction);
    }
    StoreEnds(taken.back(), direction);
    // The end is already stored; this only checks that its cell is free.
    advance("the end");
}

// The four lists must grow together, since one index stands for the same tile in all of them.
void RoadMapCreator::Store(std::string name, Vec3 position, Vec3 angles, bool stop) {
    mapsName.push_back(std::move(name));
    mapsPosition.push_back(position);
    mapsAnlge.push_back(angles);
    stopsActive.push_back(stop);
}

void RoadMapCreator::StoreEnds(Vec2 lastCell, Vec2 exit) {
    startMapPosition = {};
    startMapAngle = {};
    endMapPosition = grid::PositionOf(lastCell + exit);
    endMapAngle = grid::AnglesFacing(exit);
    // Ten stored tiles give 130 seconds. The start and the end do not count, and the lists must be
    // complete by now.
    BestTime = secondsPerTile * static_cast<float>(mapsName.size());
}

void RoadMapCreator::ClearStoredRoad() {
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
    stopsActive.clear();
}

Ref<Map> RoadMapCreator::Lay(const Template& tile, Vec3 position, Vec3 angles) {
    const Ref<SceneObject> copy = Instantiate(tile, {GetTransform(), position, FromAngles(angles)});
    // CreatOne stores this name, and CreatLevel later looks the template up by it.
    copy->SetName(RoadMapLoader::NameOf(tile));
    return copy->GetComponent<Map>();
}

void RoadMapCreator::LayEnds() {
    // A lot opens towards its own +Z.
    const auto opening = [](Vec3 angles) {
        return grid::CellAt(FromAngles(angles) * grid::PositionOf(grid::firstDirection));
    };
    if (mapLoader->startMap) {
        const Ref<Map> start = Lay(mapLoader->startMap, startMapPosition, startMapAngle);
        start->Enter(opening(startMapAngle));
        loadmap.insert(loadmap.begin(), start);
        tilesByName["Start"] = start;
    }
    if (mapLoader->endMap) {
        const Ref<Map> end = Lay(mapLoader->endMap, endMapPosition, endMapAngle);
        // The end is entered through its opening, so travel runs against it: a lot open towards
        // (0, -1) is entered in direction (0, 1).
        end->Enter(-opening(endMapAngle));
        loadmap.push_back(end);
        tilesByName["End"] = end;
    }
}

}  // namespace kerbside
