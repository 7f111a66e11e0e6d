/*
 * Decides what each camera draws. Refresh measures the loose renderers and moves those at rest
 * under a StaticBatch into chunks; Draw then gathers sightings by view, sun and distance, drops
 * what large settled things hide, and passes the rest to their renderers. Each renderer records
 * its group and its slot there, which must match the group's member list at all times.
 */
#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {
namespace {

constexpr float chunkSide = 32;
// How many refreshes a renderer that has moved must sit out before it may settle again.
constexpr int restFrames = 60;

// Which settled renderers are drawn into the picture of what hides what: the largest that appear,
// and only from this size, measured as their bounds' diagonal over their distance.
constexpr std::size_t mostOccluders = 48;
constexpr float minimumApparentSize = 0.2f;
constexpr float minimumOccluderHeight = 2;

}  // namespace

std::vector<const Camera*> Stage::CamerasByDepth() const {
    std::vector<const Camera*> sorted(cameras.begin(), cameras.end());
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

// Empty bounds mark a renderer that has not been measured yet, which Unsettle relies on. With no
// frames to wait, scenery can settle at the first Refresh.
void Stage::Add(Renderer& renderer) {
    renderer.bounds = {};
    renderer.framesUntilSettling = 0;
    Join(loose, renderer);
}

// Fills the gap with the last member, so removal takes constant time but changes the order. A
// renderer in no group is left alone. A chunk's bounds do not shrink here; they may be too large,
// but still enclose every member.
void Stage::Remove(Renderer& renderer) {
    RendererGroup* group = std::exchange(renderer.group, nullptr);
    if (!group) return;
    group->members[renderer.slot] = group->members.back();
    group->members[renderer.slot]->slot = renderer.slot;
    group->members.pop_back();
}

// Call this when a settled renderer moves, as Refresh measures only the loose ones.
void Stage::Unsettle(Renderer& renderer) {
    // Being put in place before its first frame does not count as moving.
    if (!renderer.bounds.IsEmpty()) renderer.framesUntilSettling = restFrames;
    if (!IsSettled(renderer)) return;
    Remove(renderer);
    Join(loose, renderer);
}

void Stage::Join(RendererGroup& group, Renderer& renderer) {
    renderer.group = &group;
    renderer.slot = group.members.size();
    group.members.push_back(&renderer);
}

void Stage::Settle(Renderer& renderer) {
    const Bounds& bounds = renderer.bounds;
    // Floor, not truncation, keeps cells equal in size across zero: -5 falls in cell -1 and 5 in
    // cell 0. Height is left out of the key.
    const glm::ivec3 cell(glm::floor(bounds.Centre() / chunkSide));
    // Large members get a chunk of their own, so that they do not stretch the bounds of the small
    // ones. A map never moves its entries, so the group pointers held by renderers stay valid.
    RendererGroup& chunk = chunks[{cell.x, cell.z, Length(bounds.Size()) > chunkSide}];
    chunk.bounds.Add(bounds);
    // Must come before Join, which overwrites the group and slot that Remove needs.
    Remove(renderer);
    Join(chunk, renderer);
}

void Stage::Refresh() {
    // Dropping an empty chunk also drops its outgrown bounds. No renderer points to it any more.
    std::erase_if(chunks, [](const auto& entry) { return entry.second.members.empty(); });

    // Backwards, since one that settles is replaced by the last.
    for (std::size_t slot = loose.members.size(); slot-- > 0;) {
        Renderer& renderer = *loose.members[slot];
        renderer.bounds = renderer.WorldBounds();
        if (renderer.bounds.IsEmpty()) continue;
        renderer.drawDistance = renderer.DrawDistance(renderer.bounds);

        // A count of 60 is passed over 60 times and lets the renderer through on the next refresh.
        // The count stands still while CanSettle is false.
        if (!renderer.CanSettle() || renderer.framesUntilSettling-- > 0) continue;
        // Without a batch above it, the renderer stays loose, and the search through its parents
        // is not repeated until the count runs out again.
        renderer.framesUntilSettling = restFrames;
        const auto batch = renderer.GetComponentInParents<StaticBatch>();
        if (batch && batch->IsEnabled()) Settle(renderer);
    }
}

void Stage::Draw(DrawList& list, const Camera& camera, const Lighting& lighting) {
    const View& view = list.CameraView();
    const View* sun = lighting.shadowView ? &*lighting.shadowView : nullptr;
    sightings.clear();
    // The two flags carry the chunk's own result, so members are not tested against a frustum that
    // the whole chunk misses.
    const auto gather = [&](const RendererGroup& group, bool inView, bool inSun) {
        for (Renderer* renderer : group.members) {
            const Bounds& bounds = renderer->bounds;
            if (bounds.IsEmpty()) continue;

            // Nothing gets smaller with distance when the rays are parallel.
            const float distance = view.DistanceTo(bounds);
            if (distance > renderer->drawDistance && !view.IsOrthographic()) continue;
            if (distance >= camera.CullDistance(renderer->Layer())) continue;

            const bool seen = inView && view.frustum.Touches(bounds);
            const bool sunlit = inSun && sun->frustum.Touches(bounds);
            // Something out of view is kept only if it casts a shadow. The sunlit flag is kept for
            // things that cast none too, since they may still receive one.
            if (seen || (sunlit && renderer->CastsShadow()))
                sightings.push_back({renderer, &group, distance, seen, sunlit});
        }
    };
    gather(loose, true, sun != nullptr);
    for (const auto& [key, chunk] : chunks) {
        const bool inView = view.frustum.Touches(chunk.bounds);
        const bool inSun = sun && sun->frustum.Touches(chunk.bounds);
        if (inView || inSun) gather(chunk, inView, inSun);
    }

    // Hiding is worked out for perspective only. The occluders must be complete before the first
    // question to Hides.
    const bool occluding = !view.IsOrthographic();
    if (occluding) DrawOccluders(view);

    // Below the horizon the sky is the fog's colour, as is the ground beyond the fog.
    const bool fogBelowHorizon = ShowsSky(camera);
    const RendererGroup* group = nullptr;
    bool groupHidden = false;
    for (Sighting& sighting : sightings) {
        Renderer& renderer = *sighting.renderer;
        const Bounds& bounds = renderer.bounds;
        if (occluding && sighting.seen) {
            // Sightings of one group are adjacent because gather takes group after group, so each
            // chunk is tested once, at its first member in view. Loose renderers have no common
            // bounds to test.
            if (std::exchange(group, sighting.group) != sighting.group)
                groupHidden = group != &loose && occlusion.Hides(group->bounds);
            // Being hidden clears only the view flag. The renderer is still drawn below if its
            // shadow is needed.
            sighting.seen = !groupHidden && !occlusion.Hides(bounds);
        }
        const bool casts = sighting.sunlit && renderer.CastsShadow();
        if (!sighting.seen && !casts) continue;

        const bool seen = sighting.seen;
        // The lighting tests are skipped for something that is drawn for its shadow alone.
        renderer.Draw(list, {.seen = seen,
                             .castsShadow = casts,
                             .distance = sighting.distance,
                             .shadowed = sighting.sunlit,
                             .spotlit = seen && lighting.SpotsReach(bounds),
                             .pooled = seen && lighting.pools.Reach(bounds),
                             .fogged = seen && lighting.FogDepth(bounds) >= 1,
                             .belowHorizon = fogBelowHorizon && bounds.max.y < view.position.y});
    }
}

void Stage::DrawOccluders(const View& view) {
    occlusion.Begin(view, view.aspect);
    // What stands still and looks large hides the most. The ground hides nothing that is drawn.
    occluders.clear();
    for (const Sighting& sighting : sightings) {
        const Vec3 size = sighting.renderer->bounds.Size();
        if (!sighting.seen || sighting.group == &loose || size.y < minimumOccluderHeight) continue;
        // A diagonal of 10 at distance 40 gives 0.25 and qualifies; at 60 it gives 0.17 and does
        // not. The lower limit of 1 avoids dividing by zero when the camera is inside the bounds.
        const float apparentSize = Length(size) / std::max(sighting.distance, 1.0f);
        // Points into the sightings, which must not grow until the occluders are drawn.
        if (apparentSize >= minimumApparentSize) occluders.emplace_back(apparentSize, &sighting);
    }
    const auto largest = occluders.begin() + std::min(occluders.size(), mostOccluders);
    // Only brings the largest to the front, as their order does not matter. With 48 or fewer, all
    // of them are used.
    std::nth_element(occluders.begin(), largest, occluders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto occluder = occluders.begin(); occluder != largest; ++occluder) {
        const Sighting& sighting = *occluder->second;
        sighting.renderer->Occlude(occlusion, sighting.distance);
    }
}

}  // namespace kerbside
