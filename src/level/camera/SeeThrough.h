#pragma once

#include <optional>

#include "engine/render/MeshRenderer.h"
#include "level/camera/SmoothFollow.h"

namespace kerbside {

/// Something high over the road, such as a gate's banner or bunting, that fades while it stands
/// between the follow camera and what it follows. Seen from above, it would otherwise cover the
/// vehicle in the middle of the screen as it passes underneath.
class SeeThrough : public Component {
public:
    /// Metres above its origin where it starts to count, so that posts at the side never fade it.
    float above = 0;
    float margin = 3;     ///< Metres about it, across and along the road, that count as in the way.
    float faded = 0.15f;  ///< Its opacity while in the way.
    float rate = 10;      ///< Share of the way to the wanted opacity covered in a second.

    static void Describe(TypeInfo<SeeThrough>& type);

    void OnFrame() override;

private:
    bool IsInTheWay();
    /// The part of it that counts, grown by the margin; empty if none. Worked out again only when
    /// it moves or shows another model, since most stand still over a road for the whole level.
    const Bounds& Reach();

    Ref<MeshRenderer> renderer;
    Ref<SmoothFollow> rig;
    bool searched = false;
    float opacity = 1;
    Bounds reach;
    std::optional<uint32_t> reachPose;
    const Model* reachModel = nullptr;
};

}  // namespace kerbside
