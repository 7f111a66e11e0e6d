/*
 * Plants one tile from a random generator seeded by the tile's cell. `Plant` turns a planting into
 * rows along the kerbs or into a scatter; both choose a specimen, then ask `TryPlace` to test the
 * ground, claim it and make the copy. Claimed footprints, the generator and the last choice carry
 * over from one planting to the next. So the order of the plantings matters: earlier ones get the
 * ground first, and one more draw changes whatever is planted after it.
 */
#include "world/scenery/Plot.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "world/roads/RoadGrid.h"
#include "world/roads/RoadLayout.h"
#include "world/scenery/Clearing.h"
#include "world/scenery/Planting.h"
#include "world/scenery/PropColliders.h"

namespace kerbside {

namespace {

/// Metres from the kerb. Only what is asked to stands nearer, where vehicles may drive.
constexpr float roadBounds = 5.2f;
/// Metres from the kerb to the far face of the wall, hedge or bank that ends the verge. What stands
/// beyond it keeps behind it, so that nothing from the far side reaches through onto the verge.
constexpr float roadEdge = 5.3f;
/// Metres by which a packed row moves on to look for room.
constexpr float shuffle = 0.5f;
/// Metres by which the ground below one thing may rise.
constexpr float steepestSite = 1.5f;
// Bounds the search for each scattered copy, so that a crowded tile ends up with fewer copies
// instead of looping on.
constexpr int triesPerCopy = 25;
constexpr float halfTile = grid::tileSize / 2;

}  // namespace

// `bed` is held by reference and must outlive the plot. `road` is null for a tile without a
// layout, which the methods below allow for.
Plot::Plot(const Transform& tile, Transform& bed, std::string modelFolder)
    : bed(bed),
      modelFolder(std::move(modelFolder)),
      road(tile.GetComponentInParents<RoadLayout>()) {
    const Vec2 cell = grid::CellAt(tile.Position());
    // Cell (2, 3) gives the seed 2003. The step through int lets a negative cell wrap to a valid
    // unsigned seed, where a direct cast from a negative float would be undefined.
    chance.seed(static_cast<uint32_t>(static_cast<int>(cell.x * 1000 + cell.y)));
    // Clearings are claimed before anything is planted, in the tile's own space like the
    // footprints they are compared with.
    for (const Ref<Clearing>& clearing : tile.GetComponentsInChildren<Clearing>()) {
        const Transform& place = clearing->GetTransform();
        taken.push_back({tile.PointToLocal(place.Position()), clearing->size / 2.0f,
                         Inverse(tile.Rotation()) * place.Rotation()});
    }
}

void Plot::Plant(const Planting& planting) {
    if (planting.models.empty()) return;
    if (planting.count > 0) return Scatter(planting);
    if (!road) return;
    for (const Polyline& kerb : road->Lines(RoadLayout::Guide::Kerbs)) PlantRow(planting, kerb);
}

void Plot::PlantRow(const Planting& planting, const Polyline& kerb) {
    const Polyline row = kerb.Shifted([&](float) { return planting.offset; });
    const bool packed = planting.every <= 0;
    for (float along = planting.start; along < row.Length();) {
        const Specimen specimen = Choose(planting);
        // `along` is where a packed claim begins, so the origin moves by the claim's lower edge.
        // With a claim from -2 to 3 and `along` at 10, the origin goes to 12 and the claim covers
        // 10 to 15, where the next one starts once the gap is added.
        const float at = packed ? along - specimen.claim.min.x : along;
        // A wide thing on a curve stands along the chord.
        const Vec3 chord = row.PointAt(at + specimen.claim.max.x + shuffle) -
                           row.PointAt(at + specimen.claim.min.x - shuffle);
        const Vec3 position = row.PointAt(at) + row.RightAt(at) * Draw(0, planting.spread);
        // A place that loses the draw counts as settled, so a packed row leaves a gap as wide as
        // the specimen. When there is no room, the row moves on by `shuffle` and tries with a new
        // specimen.
        const bool settled =
            Draw(0, 1) > planting.chance || TryPlace(planting, specimen, position, Yaw(chord) - 90);
        // The lower bound keeps the row advancing, and so the loop finite, even when a claim has
        // no width or the gap is negative.
        const float width = std::max(specimen.claim.Size().x + planting.gap, shuffle);
        along += !packed ? planting.every : settled ? width : shuffle;
    }
}

void Plot::Scatter(const Planting& planting) {
    for (int copy = 0; copy < planting.count; ++copy) {
        if (Draw(0, 1) > planting.chance) continue;
        const Specimen specimen = Choose(planting);
        for (int attempt = 0; attempt < triesPerCopy; ++attempt) {
            // Braces evaluate from left to right, so x and z take their draws in a fixed order, as
            // repeatable planting needs.
            const Vec3 position{Draw(-halfTile, halfTile), 0, Draw(-halfTile, halfTile)};
            // One of 0, 90, 180 or 270 degrees, which stays in use where there is no road to face.
            float yaw = 90 * std::floor(Draw(0, 4));
            if (road) {
                const Polyline::Bearing kerb = road->BearingFromKerb(position);
                const float beyond = kerb.side - planting.offset;
                // An offset of 6 with a spread of 4 accepts 6 to 10 metres from the kerb; a spread
                // of 0 sets no far limit. A rejected spot uses up one attempt.
                if (beyond < 0 || (planting.spread > 0 && beyond > planting.spread)) continue;
                yaw = Yaw(kerb.foot - position);
            }
            if (TryPlace(planting, specimen, position, yaw)) break;
        }
    }
}

Plot::Specimen Plot::Choose(const Planting& planting) {
    const std::vector<std::string>& names = planting.models;
    // `Plant` has already turned away an empty list, for which this remainder would be undefined.
    size_t choice = chance() % names.size();
    // Avoids the same choice twice running: of three names, 2 after 2 becomes 0. With a single
    // name it comes back to 0.
    if (choice == lastChoice) choice = (choice + 1) % names.size();
    lastChoice = choice;

    Specimen specimen{Resources::Load<Model>(modelFolder + '/' + names[choice]),
                      Draw(planting.scale.x, planting.scale.y)};
    // A model that did not load gets an empty claim, and `TryPlace` then refuses it.
    const Bounds bounds = specimen.model ? specimen.model->Whole().bounds : Bounds{{}, {}};
    // At scale 2 and a footprint of 0.97, a model 3 metres wide claims 5.82 metres.
    const float share = specimen.scale * planting.footprint;
    specimen.claim = {bounds.min * share, bounds.max * share};
    return specimen;
}

bool Plot::TryPlace(const Planting& planting, const Specimen& specimen, Vec3 position, float yaw) {
    const Quat rotation = AngleAxis(yaw + Draw(-planting.turn, planting.turn), axis::up);
    const Vec3 size = specimen.claim.Size();
    // The model's origin need not be in its middle, so the claim's centre is turned with the copy
    // before it is added.
    const Footprint footprint{position + rotation * Flat(specimen.claim.Centre()),
                              Vec2(size.x, size.z) / 2.0f, rotation};
    const bool onVerge = planting.offset < roadBounds;
    // A planting with an offset of 4 may reach to within 3 metres of the kerb, while one with an
    // offset of 8 is held to 5.3.
    const float fromKerb = onVerge ? planting.offset - 1 : roadEdge;
    if (!specimen.model || !HasRoom(footprint, fromKerb)) return false;
    taken.push_back(footprint);

    position.y = road ? road->GroundHeight(position) : 0;
    const Ref<SceneObject> copy =
        PlantProp(planting.prop, specimen.model,
                  {bed, bed.PointToWorld(position), bed.Rotation() * rotation}, specimen.scale);
    // The ground is already claimed, so another try here would find it taken.
    if (!copy) return true;
    // Drawn before the renderer is looked up, so that the sequence stays the same whether or not
    // the prop has one. A fade of 0.2 gives a shade between 0.8 and 1.
    const float shade = 1 - Draw(0, planting.fade);
    if (const auto renderer = copy->GetComponent<MeshRenderer>()) {
        renderer->tint = {shade, shade, shade};
    }
    return true;
}

// Tests the outline's points, not the area between them, against the tile's edge and the kerb.
// Without a road, just the overlap and the tile's edge count.
bool Plot::HasRoom(const Footprint& footprint, float fromKerb) const {
    const auto overlaps = [&](const Footprint& other) { return other.Overlaps(footprint); };
    if (std::any_of(taken.begin(), taken.end(), overlaps)) return false;

    Bounds ground;
    for (const Vec3& point : footprint.Outline()) {
        if (std::max(std::abs(point.x), std::abs(point.z)) > halfTile) return false;
        if (!road) continue;
        if (road->BearingFromKerb(point).side < fromKerb) return false;
        ground.Add(axis::up * road->GroundHeight(point));
    }
    // Heights of 0.2 and 1.9 under one outline differ by 1.7 metres, which is too steep.
    return !road || ground.Size().y <= steepestSite;
}

// Keeps the top 24 of the generator's 32 bits, which a float holds exactly, so the fraction
// reaches 0 but stays below 1. A chance of 1 therefore never skips a place.
float Plot::Draw(float low, float high) {
    // The standard distributions differ between libraries.
    return Lerp(low, high, static_cast<float>(chance() >> 8) / (1 << 24));
}

}  // namespace kerbside
