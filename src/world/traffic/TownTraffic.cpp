/*
 * Builds closed lanes from the kerbs of the map tiles and sets cars out on them at the start. Kerb
 * lines are moved onto the road and into world space, chained where the end of one meets the start
 * of another, and joined into circuits without the dead ends.
 */
#include "world/traffic/TownTraffic.h"

#include <algorithm>

#include "engine/scene/TypeInfo.h"
#include "world/roads/Map.h"
#include "world/roads/RoadLayout.h"
#include "world/traffic/Motorist.h"

namespace kerbside {

namespace {

constexpr float fromKerb = 3;

/// Takes the last of the stretches, and all that follow on from it.
std::vector<Polyline> TakeChain(std::vector<Polyline>& stretches) {
    std::vector<Polyline> chain;
    // Needs at least one stretch. Each is erased before the search for the next, so a ring ends
    // once it is back at its start instead of going round for ever.
    for (auto next = stretches.end() - 1; next != stretches.end();) {
        chain.push_back(std::move(*next));
        stretches.erase(next);
        next = std::ranges::find_if(stretches, [&](const Polyline& stretch) {
            return Distance(stretch.Points().front(), chain.back().Points().back()) < 1;
        });
    }
    return chain;
}

/// Goes straight on in place of the turns into and out of a dead end.
Polyline Join(const std::vector<Polyline>& chain) {
    const int count = static_cast<int>(chain.size());
    const auto isDeadEnd = [&](int index) {
        return TownTraffic::IsDeadEnd(chain[WrapIndex(index, count)]);
    };
    Polyline circuit;
    for (int i = 0; i < count; ++i) {
        // The neighbours go too, as they lead only into and out of the dead end: of A, turn, dead
        // end, turn, B only A and B stay. Indices wrap, since the chain is a ring.
        if (isDeadEnd(i - 1) || isDeadEnd(i) || isDeadEnd(i + 1)) continue;
        for (const Vec3& point : chain[i].Points()) circuit.Add(point);
    }
    // Closes the ring. A chain of nothing but dead ends leaves it empty, with no first point to
    // repeat; it then gets no cars.
    if (circuit.Length() > 0) circuit.Add(circuit.Points().front());
    return circuit;
}

}  // namespace

void TownTraffic::Describe(TypeInfo<TownTraffic>& type) {
    type.Field("cars", &TownTraffic::cars).Field("spacing", &TownTraffic::spacing);
}

std::vector<Polyline> TownTraffic::Stretches() const {
    std::vector<Polyline> stretches;
    for (const Ref<Map>& tile : GetComponentsInChildren<Map>()) {
        const Ref<RoadLayout> layout = tile->GetComponent<RoadLayout>();
        if (!layout) continue;
        for (const Polyline& kerb : layout->Lines(RoadLayout::Guide::Kerbs)) {
            const Polyline lane = kerb.Shifted([](float) { return -fromKerb; });
            Polyline& stretch = stretches.emplace_back();
            for (const Vec3& point : lane.Points()) {
                // Ends of neighbouring tiles can only be compared in world space.
                stretch.Add(tile->GetTransform().PointToWorld(point));
            }
        }
    }
    return stretches;
}

bool TownTraffic::IsDeadEnd(const Polyline& stretch) {
    // Going in and out by one street, the two ends lie just across it from each other, here less
    // than 12 metres apart.
    return Distance(stretch.Points().front(), stretch.Points().back()) < 4 * fromKerb;
}

std::vector<Polyline> TownTraffic::Circuits() const {
    std::vector<Polyline> circuits;
    for (std::vector<Polyline> left = Stretches(); !left.empty();) {
        circuits.push_back(Join(TakeChain(left)));
    }
    return circuits;
}

void TownTraffic::OnStart() {
    size_t made = 0;
    for (const Polyline& circuit : Circuits()) {
        // A circuit of 600 metres gets 3 cars, at 100, 300 and 500. One under 100 metres gets
        // none.
        const float count = std::round(circuit.Length() / spacing);
        for (float i = 0; i < count; ++i) {
            // `made` runs on across circuits, so that short ones don't all start with the first
            // template.
            Instantiate(cars.at(made++ % cars.size()), {GetTransform()})
                ->GetComponent<Motorist>()
                ->SetOut(circuit, circuit.Length() * (i + 0.5f) / count);
        }
    }
}

}  // namespace kerbside
