/*
 * Finds where a ray enters a volume, whether two volumes overlap and how to push them apart. Ray
 * tests run in the volume's own frame. A pair with a round shape is reduced to a point on that
 * shape's axis and the nearest point of the other core, with the radii added afterwards. Two boxes
 * take a separating axis test instead, which gives no depth.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace kerbside {
namespace {

constexpr float tiny = 1e-6f;

// Each axis narrows the ray to the stretch between two faces, and the box is hit if the latest
// entry comes no later than the earliest exit. From x = -3 towards +x with extent 1, that is 2 to
// 4, so the distance is 2 and the normal -x.
std::optional<Volume::Entry> EnterBox(Vec3 extent, Vec3 origin, Vec3 direction) {
    Volume::Entry entry{-1, Vec3(0)};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < tiny) {
            if (std::abs(origin[axis]) > extent[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1.f : 1.f;
        const float near = (facing * extent[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * extent[axis] - origin[axis]) / direction[axis]);
        if (near > entry.distance) {
            entry = {near, Vec3(0)};
            entry.normal[axis] = facing;
        }
    }
    // The distance starts at -1, so it stays negative for a ray that starts inside or has the box
    // behind it.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// The first moment at which a point moving along `direction` is `radius` away from zero, or
/// infinity.
float ReachRadius(Vec3 origin, Vec3 direction, float radius) {
    const float a = Dot(direction, direction);
    const float b = Dot(origin, direction);
    const float discriminant = b * b - a * (Dot(origin, origin) - radius * radius);
    if (a < tiny || discriminant < 0) return INFINITY;
    const float moment = (-b - std::sqrt(discriminant)) / a;
    return moment >= 0 ? moment : INFINITY;
}

std::optional<Volume::Entry> EnterCapsule(float halfLength, float radius, Vec3 origin,
                                          Vec3 direction) {
    const auto fromCore = [&](Vec3 point) {
        return point - Vec3(0, std::clamp(point.y, -halfLength, halfLength), 0);
    };
    if (Length(fromCore(origin)) < radius) return std::nullopt;

    const Vec3 flat(1, 0, 1);
    // Seen from above, the side is a circle. The flattened direction is not normalised again, so
    // the moment still counts along the full ray and compares with those of the end spheres.
    float first = ReachRadius(origin * flat, direction * flat, radius);
    if (std::abs(origin.y + direction.y * first) > halfLength) first = INFINITY;
    for (const float end : {-halfLength, halfLength}) {
        first = std::min(first, ReachRadius(origin - Vec3(0, end, 0), direction, radius));
    }
    if (std::isinf(first)) return std::nullopt;
    return Volume::Entry{first, fromCore(origin + direction * first) / radius};
}

/// Two boxes are apart exactly when a face normal or a pair of edges gives a separating axis.
bool BoxesOverlap(const Volume& first, const Volume& second) {
    const glm::mat3 a = glm::mat3_cast(first.rotation);
    const glm::mat3 b = glm::mat3_cast(second.rotation);
    const auto separates = [&](Vec3 axis) {
        const float reach =
            Dot(glm::abs(axis * a), first.extent) + Dot(glm::abs(axis * b), second.extent);
        return std::abs(Dot(second.centre - first.centre, axis)) > reach + tiny;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a[i]) || separates(b[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Parallel edges give a zero axis, where gap and reach are both 0, so it separates
            // nothing.
            if (separates(Cross(a[i], b[j]))) return false;
        }
    }
    return true;
}

/// The point on a capsule's axis that lies nearest to another volume. The distance is convex
/// along the axis, so the sign of its slope leads a bisection there.
Vec3 NearestOnAxis(const Volume& capsule, const Volume& other) {
    const Vec3 spine = capsule.rotation * axis::up;
    float along = 0;
    // Strides of half the extent, a quarter and so on never add up to more than the extent, so the
    // point stays on the axis. A sphere skips the loop and keeps its centre.
    for (float stride = capsule.extent.y / 2; stride > 0.002f; stride /= 2) {
        const Vec3 point = capsule.centre + spine * along;
        const float slope = Dot(point - other.NearestInCore(point), spine);
        if (std::abs(slope) < 1e-4f) break;
        along -= std::copysign(stride, slope);
    }
    return capsule.centre + spine * along;
}

/// The way out of a volume, through the nearest face, for a point in its core.
Volume::Penetration LeaveCore(const Volume& volume, Vec3 point) {
    const Vec3 local = Inverse(volume.rotation) * (point - volume.centre);
    const Vec3 depth = volume.extent - glm::abs(local);
    const int axis = depth.x <= std::min(depth.y, depth.z) ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 normal(0);
    // Gives 1 or -1 even at zero, so the normal never vanishes.
    normal[axis] = std::copysign(1.f, local[axis]);
    return {depth[axis], volume.rotation * normal};
}

}  // namespace

Vec3 Volume::Reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * extent.x + glm::abs(axes[1]) * extent.y +
           glm::abs(axes[2]) * extent.z + radius;
}

Vec3 Volume::NearestInCore(Vec3 point) const {
    return centre + rotation * glm::clamp(Inverse(rotation) * (point - centre), -extent, extent);
}

std::optional<Volume::Entry> Volume::Enter(Vec3 origin, Vec3 direction, float length) const {
    const Quat toLocal = Inverse(rotation);
    origin = toLocal * (origin - centre);
    direction = toLocal * direction;
    const auto entry = radius > 0 ? EnterCapsule(extent.y, radius, origin, direction)
                                  : EnterBox(extent, origin, direction);
    if (!entry || entry->distance > length) return std::nullopt;
    return Entry{entry->distance, rotation * entry->normal};
}

bool Volume::Overlaps(const Volume& other) const {
    if (radius > 0) return Penetrate(other).has_value();
    // Penetrate needs the round shape on its left, so the pair is swapped.
    if (other.radius > 0) return other.Penetrate(*this).has_value();
    return BoxesOverlap(*this, other);
}

std::optional<Volume::Penetration> Volume::Penetrate(const Volume& other) const {
    const Vec3 point = NearestOnAxis(*this, other);
    const Vec3 away = point - other.NearestInCore(point);
    const float distance = Length(away);
    const float radii = radius + other.radius;
    if (distance >= radii) return std::nullopt;
    // Any closer, the direction is lost to rounding, or is zero because the point lies inside the
    // other core. The way out then leads through a face: 0.1 deep in the core with radii adding up
    // to 0.5 makes 0.6.
    if (distance > 1e-3f) return Penetration{radii - distance, away / distance};

    Penetration penetration = LeaveCore(other, point);
    penetration.depth += radii;
    return penetration;
}

}  // namespace kerbside
