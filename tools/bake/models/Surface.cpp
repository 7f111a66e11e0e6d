/*
 * Builds and reworks lists of convex polygons. New and jittered polygons go through AddFlattened,
 * which drops slivers and splits bent polygons into triangles, so one normal can stand for a whole
 * face. Faces hold their own copies of corners, so Smooth and Jitter find the ones that meet by
 * rounding positions to a grid cell. A face's front follows from the order of its corners, which
 * is why mirroring or flipping must reverse it.
 */
#include "bake/models/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "bake/models/Chance.h"

namespace kerbside::bake {
namespace {

using Cell = std::array<long, 3>;

/// To the millimetre, so that corners which should coincide do.
Cell CellOf(Vec3 point) {
    // The odd offset keeps round figures away from the boundaries between cells.
    const Vec3 scaled = point * 1000.f + 0.137f;
    // A coordinate of 0.0005 scales to 0.637 and lands in cell 1, and still does if rounding error
    // makes it 0.000499.
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

bool IsFlat(const Face& face) {
    const Vec3 normal = face.Normal();
    return std::ranges::all_of(face.corners, [&](const Corner& corner) {
        // The normal has unit length, so the dot product is the distance from the plane through
        // the first corner. A sliver has no usable normal and must be sorted out before this test.
        return std::abs(glm::dot(corner.position - face.corners[0].position, normal)) < 0.004f;
    });
}

void AddFlattened(Surface& surface, Face face) {
    if (face.IsSliver()) return;
    if (IsFlat(face)) {
        surface.push_back(std::move(face));
        return;
    }
    // A fan from corner 0 turns n corners into n - 2 triangles, each a copy that keeps the finish
    // and flags.
    for (size_t i = 2; i < face.corners.size(); ++i) {
        Face triangle = face;
        triangle.corners = {face.corners[0], face.corners[i - 1], face.corners[i]};
        if (!triangle.IsSliver()) surface.push_back(std::move(triangle));
    }
}

}  // namespace

Vec3 Face::Area() const {
    Vec3 sum{};
    for (size_t i = 2; i < corners.size(); ++i) {
        // Each cross product is twice its triangle's area: legs of 3 and 4 add 12, and the result
        // has length 6. Fewer than three corners give zero, which counts as a sliver.
        sum += Cross(corners[i - 1].position - corners[0].position,
                     corners[i].position - corners[0].position);
    }
    return sum / 2.f;
}

bool Face::IsSliver() const {
    return Length(Area()) < 1e-6f;
}

void Face::Flip() {
    std::ranges::reverse(corners);
    for (Corner& corner : corners) corner.normal = -corner.normal;
}

void AddFace(Surface& surface, const std::vector<Vec3>& points, const Finish& finish) {
    Face face{{}, finish};
    for (size_t i = 0; i < points.size(); ++i) {
        // The index wraps round, so a last point that repeats the first is dropped too.
        const Vec3 next = points[(i + 1) % points.size()];
        if (Distance(points[i], next) > 1e-4f) face.corners.push_back({points[i]});
    }
    AddFlattened(surface, std::move(face));
}

void Append(Surface& surface, Surface more) {
    surface.insert(surface.end(), std::move_iterator(more.begin()), std::move_iterator(more.end()));
}

void Transform(Surface& surface, const Mat4& matrix) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            corner.position = matrix * Vec4(corner.position, 1);
            // Zero marks flat shading and has to stay zero; normalising it would give NaN.
            if (corner.normal != Vec3(0)) {
                corner.normal = glm::normalize(forNormals * corner.normal);
            }
        }
        // The matrix has already mirrored the normals, so only the order is reversed here; Flip
        // would negate them as well.
        if (mirrors) std::ranges::reverse(face.corners);
    }
    std::erase_if(surface, [](const Face& face) { return face.IsSliver(); });
}

void Smooth(Surface& surface) {
    const float sharpest = std::cos(Radians(62.f));
    std::map<Cell, std::vector<Vec3>> meeting;
    for (const Face& face : surface) {
        for (const Corner& corner : face.corners) {
            meeting[CellOf(corner.position)].push_back(face.Normal());
        }
    }
    for (Face& face : surface) {
        const Vec3 own = face.Normal();
        for (Corner& corner : face.corners) {
            Vec3 sum{};
            for (const Vec3& normal : meeting[CellOf(corner.position)]) {
                // Cosines shrink as angles grow: a cube's faces at 90 degrees give 0 and stay
                // crisp, while 45 degrees gives 0.71 and blends, the limit being 0.47. The face's
                // own normal always passes, so the sum is not zero.
                if (glm::dot(normal, own) > sharpest) sum += normal;
            }
            corner.normal = glm::normalize(sum);
        }
    }
}

void Jitter(Surface& surface, Vec3 amount, unsigned seed) {
    Surface moved;
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            // Starting again from the seed for each corner makes the shift depend on its cell
            // alone, not on the order of faces, so neighbouring faces do not tear apart.
            Chance chance(seed);
            for (long coordinate : CellOf(corner.position)) chance = chance.Branch(coordinate);
            for (int axis = 0; axis < 3; ++axis) {
                corner.position[axis] += chance.Between(-amount[axis], amount[axis]);
            }
        }
        AddFlattened(moved, std::move(face));
    }
    surface = std::move(moved);
}

}  // namespace kerbside::bake
