/*
 * Builds solids, strips and panels out of faces. Most functions make loops of points, join
 * neighbouring loops by index with quadrilaterals and close the ends with further faces; Loft and
 * Panel first cut their outlines with ConvexPieces. Joined loops must have equally many points in
 * the same order. Corners run clockwise as seen from the side that shows, which is why some loops
 * are reversed.
 */
#include "bake/models/Solids.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

namespace kerbside::bake {
namespace {

using Loop = std::vector<Vec3>;

void JoinLoops(Surface& surface, const Loop& lower, const Loop& upper, const Finish& finish) {
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        AddFace(surface, {lower[i], upper[i], upper[next], lower[next]}, finish);
    }
}

// An outline's y becomes z, so anticlockwise points run clockwise when seen from below: a bottom
// can use them as they are, and a top needs Reversed.
Loop AtHeight(const Outline& outline, float y) {
    Loop loop;
    for (const Vec2& point : outline) loop.emplace_back(point.x, y, point.y);
    return loop;
}

Loop Reversed(Loop loop) {
    std::ranges::reverse(loop);
    return loop;
}

// Angle 0 is at the back, on negative z; a quarter turn is at positive x and pi is at the front.
Vec3 OnCircle(float radius, float angle, float y) {
    return {radius * std::sin(angle), y, -radius * std::cos(angle)};
}

}  // namespace

Surface Loft(const std::vector<Section>& sections) {
    Surface surface;
    for (size_t i = 1; i < sections.size(); ++i) {
        const Section &lower = sections[i - 1], &upper = sections[i];
        // A band takes the finish of the section below it, so the last section's finish shows on
        // the top face alone.
        JoinLoops(surface, AtHeight(lower.outline, lower.y), AtHeight(upper.outline, upper.y),
                  lower.finish);
    }
    const Section &bottom = sections.front(), &top = sections.back();
    for (const Outline& piece : ConvexPieces(bottom.outline)) {
        AddFace(surface, AtHeight(piece, bottom.y), bottom.finish);
    }
    for (const Outline& piece : ConvexPieces(top.outline)) {
        AddFace(surface, Reversed(AtHeight(piece, top.y)), top.finish);
    }
    return surface;
}

// The profile must run outward along the bottom, up the outside and back in; the other direction
// turns the faces inside out. Part of a turn gets no faces across its cut ends.
Surface Lathe(const Profile& profile, int sides, float arcDegrees) {
    const float step = Radians(arcDegrees) / sides;
    const bool whole = arcDegrees >= 360;
    // A whole turn has a flat side to the back; part of one is centred on the front.
    const float start = whole ? -step / 2 : pi - step * sides / 2;
    const auto loopOf = [&](Vec2 point) {
        Loop loop;
        for (int i = 0; i <= sides; ++i)
            loop.push_back(OnCircle(point.x, start + step * i, point.y));
        return loop;
    };
    Surface surface;
    for (size_t band = 1; band < profile.size(); ++band) {
        const auto& [from, finish] = profile[band - 1];
        const Vec2 to = profile[band].position;
        const Loop lower = loopOf(from), upper = loopOf(to);
        // A flat band that reaches the axis in a whole turn becomes one polygon. Going outward
        // from the axis it faces down, and going inward it faces up, hence the reversal.
        if (whole && from.y == to.y && (from.x == 0 || to.x == 0)) {
            AddFace(surface, from.x == 0 ? upper : Reversed(lower), finish);
            continue;
        }
        for (int i = 0; i < sides; ++i) {
            AddFace(surface, {lower[i], upper[i], upper[i + 1], lower[i + 1]}, finish);
        }
    }
    return surface;
}

Surface FacetedBall(int sides, int rings, const Finish& finish) {
    const auto corner = [&](int ring, int side) {
        // Spaces the rings evenly about the equator: three of them lie at 50, 90 and 130 degrees
        // from the bottom.
        const float latitude = pi * (ring + 0.25f) / (rings + 1.5f);
        // The remainder makes the last side reuse the exact points of the first, so no seam opens.
        // Adding ring turns each ring by half a side against the one below, which lets triangles
        // join them.
        return OnCircle(std::sin(latitude), pi * (2 * (side % sides) + ring) / sides,
                        -std::cos(latitude));
    };
    Surface surface;
    for (int side = 0; side < sides; ++side) {
        AddFace(surface, {{0, -1, 0}, corner(1, side), corner(1, side + 1)}, finish);
        for (int ring = 1; ring < rings; ++ring) {
            const Vec3 above = corner(ring + 1, side), next = corner(ring, side + 1);
            AddFace(surface, {corner(ring, side), above, next}, finish);
            AddFace(surface, {next, above, corner(ring + 1, side + 1)}, finish);
        }
        AddFace(surface, {corner(rings, side), {0, 1, 0}, corner(rings, side + 1)}, finish);
    }
    return surface;
}

Surface Sweep(const Profile& profile, const Course& course, const std::vector<float>& joints,
              bool capped) {
    std::vector<Loop> cuts;
    for (float joint : joints) {
        const Mat4 frame = course.FrameAt(joint);
        Loop& cut = cuts.emplace_back();
        for (const ProfilePoint& point : profile) {
            cut.emplace_back(frame * Vec4(point.position, 0, 1));
        }
    }
    Surface surface;
    for (size_t piece = 1; piece < cuts.size(); ++piece) {
        const Loop &back = cuts[piece - 1], &front = cuts[piece];
        // The profile is not wrapped round, so its surface is closed only if the last point
        // repeats the first.
        for (size_t i = 1; i < profile.size(); ++i) {
            AddFace(surface, {back[i - 1], front[i - 1], front[i], back[i]}, profile[i - 1].finish);
        }
    }
    if (!capped) return surface;

    Outline end;
    for (const ProfilePoint& point : profile) end.push_back(point.position);
    // An outline joins its own ends, so a repeated closing point has to go.
    if (end.front() == end.back()) end.pop_back();
    if (SignedArea(end) < 0) std::ranges::reverse(end);
    Surface first = Panel(end, profile.front().finish), last = first;
    Transform(first, course.FrameAt(joints.front()));
    // The panel lies at z = 0, so this scale moves none of its points; it makes the frame a mirror
    // image, the one way in which this cap's placing differs in kind from the first.
    Transform(last, glm::scale(course.FrameAt(joints.back()), {1, 1, -1}));
    Append(surface, std::move(first));
    Append(surface, std::move(last));
    return surface;
}

Surface Beam(const std::vector<Vec3>& points, float startRadius, float endRadius, int sides,
             const Finish& finish) {
    const size_t last = points.size() - 1;
    const auto heading = [&](size_t leg) { return glm::normalize(points[leg + 1] - points[leg]); };
    Vec3 side = Cross(heading(0), {0, 1, 0});
    // A vertical first leg has no usable cross product with up, so x serves instead.
    if (Length(side) < 0.01f) side = {1, 0, 0};

    std::vector<Loop> loops;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 along =
            glm::normalize(heading(i == 0 ? 0 : i - 1) + heading(std::min(i, last - 1)));
        // Carrying side on from point to point, less its part along the new direction, keeps the
        // tube from twisting at bends.
        side = glm::normalize(side - along * glm::dot(side, along));
        // The radius goes by index, not by length: from 0.2 to 0.1 over three points, the middle
        // one has 0.15 wherever it lies.
        const float radius = glm::mix(startRadius, endRadius, static_cast<float>(i) / last);
        Loop& loop = loops.emplace_back();
        for (const Vec2& point : RegularPolygon(radius, sides)) {
            loop.push_back(points[i] + side * point.x + Cross(side, along) * point.y);
        }
    }
    Surface surface;
    for (size_t i = 1; i <= last; ++i) JoinLoops(surface, loops[i - 1], loops[i], finish);
    AddFace(surface, loops.front(), finish);
    AddFace(surface, Reversed(loops.back()), finish);
    return surface;
}

Surface Panel(const Outline& outline, const Finish& finish) {
    Surface surface;
    for (const Outline& piece : ConvexPieces(outline)) {
        Loop loop;
        for (const Vec2& point : piece) loop.emplace_back(point, 0);
        // Reversing makes the corners clockwise in x and y, so the panel faces negative z.
        AddFace(surface, Reversed(loop), finish);
    }
    return surface;
}

}  // namespace kerbside::bake
