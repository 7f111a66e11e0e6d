#include "playtest/driver/StreetMap.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/scene/Transform.h"
#include "world/roads/RoadGrid.h"
#include "world/traffic/TownTraffic.h"

namespace kerbside::playtest {

namespace {

/// Metres from a tile's edge for which its streets are sure to run straight.
constexpr float approach = 38;

Vec2 CellOf(const Polyline& stretch) {
    return grid::CellAt(stretch.PointAt(1));
}

/// Comes in by one stretch and curves over to leave by another.
Polyline Turn(const Polyline& in, const Polyline& out) {
    const Vec3 from = in.PointAt(approach);
    const Vec3 to = out.PointAt(out.Length() - approach);
    const float pull = 0.55f * Distance(from, to);
    const Vec3 ahead = from + in.DirectionAt(1) * pull;
    const Vec3 before = to - out.DirectionAt(out.Length() - 1) * pull;

    Polyline way;
    way.Add(in.Points().front());
    constexpr int pieces = 24;
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        const Vec3 middle = Lerp(ahead, before, t);
        way.Add(
            Lerp(Lerp(Lerp(from, ahead, t), middle, t), Lerp(middle, Lerp(before, to, t), t), t));
    }
    way.Add(out.Points().back());
    return way;
}

/// Straight from the middle of a yard.
Polyline WayOut(const Polyline& yard) {
    Polyline way;
    way.Add(yard.Points().back() - yard.DirectionAt(yard.Length() - 1) * (grid::tileSize / 2));
    way.Add(yard.Points().back());
    return way;
}

/// Metres from a pose to a way, and more for facing against it.
float Misfit(const Polyline& way, const Transform& pose) {
    const Polyline::Bearing bearing = way.BearingOf(pose.Position());
    return Length(Flat(pose.Position() - bearing.foot)) +
           Angle(way.DirectionAt(bearing.along), pose.Forward()) / 10;
}

}  // namespace

StreetMap::StreetMap(const TownTraffic& town) {
    const std::vector<Polyline> stretches = town.Stretches();
    for (const Polyline& in : stretches) {
        ways.push_back(TownTraffic::IsDeadEnd(in) ? WayOut(in) : in);
        for (const Polyline& out : stretches) {
            if (&out == &in || CellOf(out) != CellOf(in)) continue;
            Polyline turn = Turn(in, out);
            if (!TownTraffic::IsDeadEnd(turn)) ways.push_back(std::move(turn));
        }
    }
}

Polyline StreetMap::Route(const Transform& from, const Transform& to) const {
    // Several ways share the approach to a junction, and any of them will do.
    const auto waysAt = [&](const Transform& pose) {
        float best = grid::tileSize;
        for (const Polyline& way : ways) best = std::min(best, Misfit(way, pose));
        std::deque<const Polyline*> near;
        for (const Polyline& way : ways) {
            if (Misfit(way, pose) < best + 3) near.push_back(&way);
        }
        return near;
    };

    // Searched backwards, so that the links lead forwards.
    std::deque<const Polyline*> open = waysAt(to);
    std::map<const Polyline*, const Polyline*> next;
    for (const Polyline* way : open) next[way] = nullptr;
    const std::deque<const Polyline*> starts = waysAt(from);
    for (; !open.empty() && std::ranges::count(starts, open.front()) == 0; open.pop_front()) {
        for (const Polyline& way : ways) {
            const bool leadsIn = Distance(way.Points().back(), open.front()->Points().front()) < 1;
            if (leadsIn && next.emplace(&way, open.front()).second) open.push_back(&way);
        }
    }

    Polyline route;
    for (const Polyline* way = open.empty() ? nullptr : open.front(); way; way = next[way]) {
        for (const Vec3& point : way->Points()) route.Add(point);
    }
    return route;
}

}  // namespace kerbside::playtest
