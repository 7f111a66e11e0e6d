/*
 * Builds and reshapes polygons held as bare lists of points, the last joined to the first. Before
 * and After supply that wrap, and the sign of PerpDot, positive for a turn to the left, decides
 * direction, convexity and ears. Nothing is shared between calls and results are new outlines, so
 * callers can chain them.
 */
#include "bake/models/Outline.h"

#include <algorithm>
#include <cmath>

namespace kerbside::bake {
namespace {

constexpr float tolerance = 1e-6f;

float PerpDot(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Before(const Outline& outline, size_t i) {
    return outline[(i + outline.size() - 1) % outline.size()];
}

Vec2 After(const Outline& outline, size_t i) {
    return outline[(i + 1) % outline.size()];
}

float TurnAt(const Outline& outline, size_t i) {
    return PerpDot(outline[i] - Before(outline, i), After(outline, i) - outline[i]);
}

// Points equal to one of the three corners are passed over, so repeated points do not block an
// ear. A point on an edge counts as inside.
bool IsEar(const Outline& outline, size_t i) {
    const Vec2 a = Before(outline, i), b = outline[i], c = After(outline, i);
    return TurnAt(outline, i) > -tolerance && std::ranges::none_of(outline, [&](Vec2 point) {
               return point != a && point != b && point != c && PerpDot(b - a, point - a) >= 0 &&
                      PerpDot(c - b, point - b) >= 0 && PerpDot(a - c, point - c) >= 0;
           });
}

}  // namespace

float SignedArea(const Outline& outline) {
    float sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) sum += PerpDot(outline[i], After(outline, i));
    return sum / 2;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline RegularPolygon(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * (i - 0.5f) / sides;
        outline.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return outline;
}

Outline RoundCorners(const Outline& outline, const std::vector<float>& radii, int steps) {
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 back = Before(outline, i) - corner, on = After(outline, i) - corner;
        // A corner without a radius, or on a straight line, stays one point where a rounded one
        // becomes steps + 1, so the size of the result depends on the input.
        if (radii[i] <= 0 || std::abs(PerpDot(back, on)) < tolerance) {
            rounded.push_back(corner);
            continue;
        }
        const float half = std::acos(glm::dot(glm::normalize(back), glm::normalize(on))) / 2;
        // Two arcs that share a side take at most 0.499 of it each, so they never meet.
        const float room = 0.499f * std::min(Length(back), Length(on));
        const float reach = std::min(radii[i] / std::tan(half), room);
        const Vec2 start = corner + glm::normalize(back) * reach;
        const Vec2 end = corner + glm::normalize(on) * reach;
        for (int step = 0; step <= steps; ++step) {
            // A rational quadratic curve with this middle weight is an arc of a circle.
            const float t = static_cast<float>(step) / steps;
            const Vec3 weights((1 - t) * (1 - t), 2 * t * (1 - t) * std::sin(half), t * t);
            rounded.push_back((start * weights.x + corner * weights.y + end * weights.z) /
                              (weights.x + weights.y + weights.z));
        }
    }
    return rounded;
}

Outline Inset(const Outline& outline, float distance) {
    const auto inward = [](Vec2 side) { return glm::normalize(Vec2(-side.y, side.x)); };
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = inward(outline[i] - Before(outline, i));
        const Vec2 b = inward(After(outline, i) - outline[i]);
        // Dividing by 1 + dot moves both sides by the full distance: at a square corner the dot is
        // 0 and the point shifts by distance along each normal. The floor of 0.2 keeps very sharp
        // corners from shooting far off.
        inset.push_back(outline[i] + (a + b) * distance / std::max(1 + glm::dot(a, b), 0.2f));
    }
    return inset;
}

// Cuts off ears until the rest is convex, so the last piece may have more than three points: an L
// of six points gives two triangles and a quadrilateral.
std::vector<Outline> ConvexPieces(Outline outline) {
    const auto isConvex = [&] {
        for (size_t i = 0; i < outline.size(); ++i) {
            if (TurnAt(outline, i) < -tolerance) return false;
        }
        return true;
    };
    std::vector<Outline> pieces;
    while (outline.size() > 3 && !isConvex()) {
        // If no ear is found the last point is cut, so the outline shrinks on each pass and the
        // loop ends.
        size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(outline, ear)) ++ear;
        pieces.push_back({Before(outline, ear), outline[ear], After(outline, ear)});
        outline.erase(outline.begin() + ear);
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

}  // namespace kerbside::bake
