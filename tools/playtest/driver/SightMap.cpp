/*
 * Sorts what each glance hit into half-metre cells, and answers from them what lies at a place and
 * whether it blocks a manoeuvre. A cell keeps its ground apart from what shows on top, so a thing
 * that leaves uncovers the road or pavement beneath. A change of surface raises the version of the
 * cell's patch, and HasChanged compares that with the version it last told, which lets an
 * ObstacleMap keep its own cells between plans.
 */
#include "playtest/driver/SightMap.h"

#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "world/roads/RoadLayout.h"
#include "world/traffic/Motorist.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside::playtest {

namespace {

/// Beyond the kerb, the pavement runs this far before the verge.
constexpr float pavementWidth = 3.6f;

std::uint64_t Key(glm::ivec2 at) {
    // The casts to 32 bits stop a negative y from extending its sign over the half that holds x.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.x)) << 32 |
           static_cast<std::uint32_t>(at.y);
}

glm::ivec2 CellOf(Vec2 place, float size) {
    // Floor, not truncation: at size 0.5, -0.2 belongs to cell -1, while truncating would merge it
    // into cell 0.
    return glm::ivec2(glm::floor(place / size));
}

Ref<RoadLayout> TileOf(const Collider& collider) {
    for (Ref<Transform> at = collider.GetTransform(); at; at = at->Parent()) {
        if (const Ref<RoadLayout> layout = at->GetComponent<RoadLayout>()) return layout;
    }
    return nullptr;
}

/// Traffic and a guide car move on by themselves.
bool IsDriven(const Collider& collider) {
    const Transform& root = collider.GetTransform().Root();
    return root.GetComponent<NPCCarGuider>() || root.GetComponent<Motorist>();
}

}  // namespace

void SightMap::Take(const Glance& glance) {
    for (const Sight& sight : glance.sights) {
        if (sight.collider && sight.collider->GetComponent<CharacterController>()) continue;
        const glm::ivec2 at = CellOf({sight.point.x, sight.point.z}, cellSize);
        Known& known = Classify(at, sight);
        // Classify has to run first, since a sight of bare ground takes its surface from the
        // known.ground filled in there.
        const Surface now = !sight.isSolid              ? known.ground
                            : IsDriven(*sight.collider) ? Surface::Vehicle
                                                        : Surface::Solid;
        // An unchanged surface leaves the patch version alone, so repeated sights of the same
        // scene cause no fresh lookups.
        if (known.cell.surface == now) continue;
        known.cell = {now, known.groundDepth, known.groundHeading};
        Touch(at);
    }
}

SightMap::Known& SightMap::Classify(glm::ivec2 at, const Sight& sight) {
    Known& known = cells[Key(at)];
    // Ground is classified once, at its first bare sight; later ones skip the walk up to the tile
    // and the search of its kerbs.
    if (sight.isSolid || known.ground != Surface::Unseen) return known;

    // The kerbs of the tile that the ground belongs to tell road from pavement.
    known.ground = Surface::Verge;
    const Ref<RoadLayout> layout = TileOf(*sight.collider);
    if (!layout) return known;
    const Transform& tile = layout->GetTransform();
    const Vec3 local = tile.PointToLocal(sight.point);
    const Polyline* nearest = nullptr;
    Polyline::Bearing bearing;
    for (const Polyline& kerb : layout->Lines(RoadLayout::Guide::Kerbs)) {
        const Polyline::Bearing here = kerb.BearingOf(local);
        if (!nearest || std::abs(here.side) < std::abs(bearing.side)) {
            nearest = &kerb;
            bearing = here;
        }
    }
    if (!nearest) return known;
    // The chord over one metre around the nearest point gives the kerb's direction there.
    const Vec3 way = tile.DirectionToWorld(nearest->PointAt(bearing.along + 0.5f) -
                                           nearest->PointAt(bearing.along - 0.5f));
    known.groundHeading = Radians(Yaw(way));
    known.groundDepth = -bearing.side;
    // Side is negative on the road: -2 is road 2 m deep, 1 is pavement, and 3.6 is already verge.
    known.ground = bearing.side < 0               ? Surface::Road
                   : bearing.side < pavementWidth ? Surface::Pavement
                                                  : Surface::Verge;
    return known;
}

SightMap::Cell SightMap::At(Vec2 place) const {
    // Far off, the lines of sight fall further apart than a cell; the gaps between them look
    // like what is around them.
    const glm::ivec2 middle = CellOf(place, cellSize);
    for (int ring = 0; ring <= 2; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int y = -ring; y <= ring; ++y) {
                // Inner cells were tried in a smaller ring, so the nearest ring with a seen cell
                // wins.
                if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                const auto found = cells.find(Key(middle + glm::ivec2(x, y)));
                if (found != cells.end() && found->second.cell.surface != Surface::Unseen)
                    return found->second.cell;
            }
        }
    }
    return {};
}

bool SightMap::IsBlocked(Vec2 place) {
    // A careful driver keeps half a metre from what stands.
    constexpr float margin = 0.5f;
    for (const Vec2& offset :
         {Vec2(0), Vec2(margin, 0), Vec2(-margin, 0), Vec2(0, margin), Vec2(0, -margin)}) {
        const Surface surface = At(place + offset).surface;
        // Standing things block from half a metre off, but verge only at the place itself, so
        // driving right beside it stays possible.
        if (surface == Surface::Solid || surface == Surface::Vehicle ||
            (surface == Surface::Verge && offset == Vec2(0)))
            return true;
    }
    return false;
}

bool SightMap::HasChanged(glm::ivec2 patch) {
    const std::uint64_t key = Key(patch);
    const auto told = patchVersionsTold.find(key);
    const int version = patchVersions[key];
    // A patch never told about counts as changed, even at version 0.
    if (told != patchVersionsTold.end() && told->second == version) return false;
    patchVersionsTold[key] = version;
    return true;
}

void SightMap::Touch(glm::ivec2 at) {
    // The cell's centre picks the patch: cell 7 lies at 3.75 m, in patch 0, and cell 8 at 4.25 m,
    // in patch 1.
    ++patchVersions[Key(CellOf((Vec2(at) + 0.5f) * cellSize, ObstacleMap::patchSize))];
}

}  // namespace kerbside::playtest
