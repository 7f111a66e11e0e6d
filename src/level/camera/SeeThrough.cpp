#include "level/camera/SeeThrough.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/math/Segment.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SeeThrough::Describe(TypeInfo<SeeThrough>& type) {
    type.Field("above", &SeeThrough::above)
        .Field("margin", &SeeThrough::margin)
        .Field("faded", &SeeThrough::faded)
        .Field("rate", &SeeThrough::rate);
}

void SeeThrough::OnFrame() {
    if (!renderer) renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    const float wanted = IsInTheWay() ? faded : 1;
    if (opacity == wanted) return;
    opacity = Lerp(opacity, wanted, std::min(rate * Time::Delta(), 1.f));
    if (std::abs(opacity - wanted) < 0.01f) opacity = wanted;
    renderer->tint.a = opacity;
}

bool SeeThrough::IsInTheWay() {
    // The rig lives in the level's scene, which outlasts the scenery; other scenes have none.
    if (!searched) rig = FindComponent<SmoothFollow>();
    searched = true;
    if (!rig) return false;
    // As the rig's last update left it: a frame late at most, which a fade does not show.
    const auto& sight = rig->LastSightLine();
    if (!sight) return false;
    const Bounds& high = Reach();
    if (high.IsEmpty()) return false;
    return Crosses(high, sight->viewpoint, sight->aim);
}

const Bounds& SeeThrough::Reach() {
    const uint32_t pose = GetTransform().PoseVersion();
    if (reachPose == pose && reachModel == renderer->GetModel().get()) return reach;
    reachPose = pose;
    reachModel = renderer->GetModel().get();

    reach = renderer->WorldBounds();
    if (reach.IsEmpty()) return reach;
    reach.min.y = std::max(reach.min.y, GetTransform().Position().y + above);
    if (reach.min.y > reach.max.y) {
        reach = {};
        return reach;
    }
    // Wider, so that it is faded before it reaches the middle of the view and while it is near.
    reach.min -= Vec3(margin, 0, margin);
    reach.max += Vec3(margin, 0, margin);
    return reach;
}

}  // namespace kerbside
