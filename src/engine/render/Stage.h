#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Renderer.h"

namespace kerbside {

class Atmosphere;
class Camera;
class Light;
class OverlayDrawer;

/// The run's running components that take part in drawing.
///
/// A renderer is *loose*, and measured anew for each frame, until it has *settled* into a chunk of
/// the ground plan. A chunk out of sight costs one test, however much stands in it. So does one
/// that the largest settled things in view hide from a camera with perspective.
class Stage {
public:
    // In the order they were enabled.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Atmosphere*> atmospheres;
    std::vector<OverlayDrawer*> overlayDrawers;

    std::vector<const Camera*> CamerasByDepth() const;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    bool IsSettled(const Renderer& renderer) const { return renderer.group != &loose; }
    void Unsettle(Renderer& renderer);

    /// Once for each frame that is drawn, before `Draw`.
    void Refresh();

    /// Adds what the list's camera sees, and what casts a shadow in the sun of `lighting`.
    void Draw(DrawList& list, const Camera& camera, const Lighting& lighting);

private:
    /// A square of the ground plan, and whether its members are larger than that.
    using ChunkKey = std::tuple<int, int, bool>;

    /// A renderer that a camera sees, or that casts a shadow into its view.
    struct Sighting {
        Renderer* renderer = nullptr;
        const RendererGroup* group = nullptr;
        float distance = 0;
        bool seen = false;
        bool sunlit = false;
    };

    static void Join(RendererGroup& group, Renderer& renderer);
    void Settle(Renderer& renderer);
    void DrawOccluders(const View& view);

    RendererGroup loose;
    std::map<ChunkKey, RendererGroup> chunks;
    // Kept from frame to frame for their room.
    std::vector<Sighting> sightings;
    std::vector<std::pair<float, const Sighting*>> occluders;
    Occlusion occlusion;
};

}  // namespace kerbside
