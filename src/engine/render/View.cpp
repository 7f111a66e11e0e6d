/*
 * Derives a view's matrix, frustum and eye from its position, rotation and projection, and tests
 * boxes against the frustum.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kerbside {

Frustum::Frustum(const Mat4& viewProjection) {
    // GLM indexes columns, so transposing gives access to rows. Each pair of planes states -w <= x
    // <= w for one axis.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        planes[2 * i] = rows[3] + rows[i];
        planes[2 * i + 1] = rows[3] - rows[i];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 centre = box.Centre();
    const Vec3 half = box.Size() * 0.5f;
    // The box is outside if even its farthest corner along a plane's normal lies behind it. Only
    // the sign counts, so the planes need no normalising.
    return std::none_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, centre) + Dot(glm::abs(normal), half) + plane.w < 0;
    });
}

// The frustum reads viewProjection, and Forward reads rotation, so those members must stay
// declared before the ones that use them.
View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position),
      rotation(rotation),
      viewProjection(projection * glm::translate(glm::mat4_cast(Inverse(rotation)), -position)),
      frustum(viewProjection),
      aspect(projection[1][1] / projection[0][0]),
      eye(projection[2].w == 0 ? Vec4(-Forward(), 0) : Vec4(position, 1)) {}

}  // namespace kerbside
