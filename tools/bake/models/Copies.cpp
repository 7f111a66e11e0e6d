/*
 * Works out where an item's copies and mirror images go. ArrangeCopies takes the first arrangement
 * key that the item has and passes its value to the matching function in a table. These functions
 * return matrices with an index and a tint, and only Scatter draws random numbers.
 */
#include "bake/models/Copies.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/transform.hpp>

#include "bake/models/Course.h"

namespace kerbside::bake {
namespace {

using Copies = std::vector<Copy>;

// The index is the number of copies before this one, so spots that Scatter rejects leave no gaps.
void Add(Copies& copies, const Mat4& placement, float tint = 1) {
    copies.push_back({placement, {copies.size(), 0, 0}, tint});
}

Mat4 Posed(Vec3 position, float yaw) {
    return glm::translate(position) * glm::rotate(Radians(yaw), axis::up);
}

Copies Row(const Value& row, Chance&) {
    row.AllowKeys({"count", "step", "centred"});
    const int count = ReadCount(row["count"], 0);
    // Centring starts half the row back: 4 copies stand at -1.5, -0.5, 0.5 and 1.5 steps.
    const float first = row.Get("centred", 0).AsFloat() != 0 ? (1 - count) / 2.f : 0;
    Copies copies;
    for (int i = 0; i < count; ++i) {
        Add(copies, glm::translate(row.Get("step", 0).AsVec3() * (first + i)));
    }
    return copies;
}

Copies Grid(const Value& grid, Chance&) {
    grid.AllowKeys({"count", "step", "centred"});
    // The small addition keeps a count such as 2.99999 from being cut down to 2.
    const glm::ivec3 count(grid["count"].AsVec3() + 1e-4f);
    const Vec3 first = grid.Get("centred", 0).AsFloat() != 0 ? Vec3(1 - count) / 2.f : Vec3();
    const Vec3 step = grid["step"].AsVec3();
    Copies copies;
    for (int n = 0; n < count.x * count.y * count.z; ++n) {
        // x runs fastest, then y, then z: with counts 3, 2 and 2, n = 10 gives (1, 1, 1). A count
        // of 0 skips the loop, so nothing is divided by it.
        const glm::ivec3 index(n % count.x, n / count.x % count.y, n / count.x / count.y);
        copies.push_back({glm::translate(step * (first + Vec3(index))), index});
    }
    return copies;
}

Copies Ring(const Value& ring, Chance&) {
    ring.AllowKeys({"count", "radius", "axis", "arc", "start"});
    const int count = ReadCount(ring["count"], 0);
    Vec3 about;
    about[AxisNamed(ring.Get("axis", "y").AsText(), ring)] = 1;
    // The radius must be at right angles to the axis, so a ring about y starts forward and the
    // others start upward.
    const Vec3 outward =
        (about.y == 0 ? axis::up : axis::forward) * ring.Get("radius", 0).AsFloat();
    const float arc = ring.Get("arc", 360).AsFloat();
    // On a full circle the last copy would land on the first, so the arc is divided by the count.
    // An open arc has a copy at both ends: 5 copies are 72 degrees apart over 360, but 45 over
    // 180. The maximum avoids dividing by 0 for a single copy.
    const float step = arc / std::max(1, std::abs(arc) < 360 ? count - 1 : count);
    Copies copies;
    for (int i = 0; i < count; ++i) {
        const float angle = ring.Get("start", 0).AsFloat() + step * i;
        // Moving out before turning makes each copy turn with the ring.
        Add(copies, glm::rotate(Radians(angle), about) * glm::translate(outward));
    }
    return copies;
}

Copies Each(const Value& places, Chance&) {
    Copies copies;
    for (const Value& place : places.Items()) {
        // A fourth number is the yaw in degrees.
        const Vec4 pose = place.Items().size() == 4 ? place.AsVec4() : Vec4(place.AsVec3(), 0);
        Add(copies, Posed(pose, pose.w));
    }
    return copies;
}

Copies Along(const Value& along, Chance&) {
    along.AllowKeys({"path", "every", "count", "offset", "from", "to"});
    const Course course(along["path"]);
    const float from = along.Get("from", 0).AsFloat();
    // Only `to` may count back from the end: -1 on a path of length 10 means 9.
    const float span = course.Resolve(along.Get("to", course.Length()).AsFloat()) - from;
    const int count = along.Find("count") ? ReadCount(along["count"], 0)
                                          : ReadCount(span / along["every"].AsFloat() + 0.5f, 0);
    Copies copies;
    for (const Value& offset : OneOrMany(along.Get("offset", 0))) {
        for (int i = 0; i < count; ++i) {
            // Copies stand in the middle of equal pieces: 4 over a span of 10 are at 1.25, 3.75,
            // 6.25 and 8.75. The spacing is therefore span / count, and `every` only helps to
            // choose the count.
            const Mat4 frame = course.FrameAt(from + span * (i + 0.5f) / count);
            Add(copies, glm::translate(frame, axis::right * offset.AsFloat()));
        }
    }
    return copies;
}

Vec3 RandomSpot(const Value& scatter, Chance& chance) {
    // Two numbers are drawn whichever form the area takes.
    const float a = chance.Between(0, 1), b = chance.Between(0, 1);
    if (const Value* path = scatter.Find("path")) {
        const Course course(*path);
        const Vec2 offset = scatter["offset"].AsVec2();
        return course.FrameAt(a * course.Length()) * Vec4(Lerp(offset[0], offset[1], b), 0, 0, 1);
    }
    if (const Value* radius = scatter.Find("radius")) {
        // The root spreads spots evenly over the disc: half the radius holds a quarter of the
        // area, and b = 0.25 gives just that half.
        return Vec3(std::sin(2 * pi * a), 0, std::cos(2 * pi * a)) * radius->AsFloat() *
               std::sqrt(b);
    }
    const Vec2 spot = scatter["area"].AsVec2() * (Vec2(a, b) - 0.5f);
    return {spot.x, 0, spot.y};
}

bool IsOnStrip(const Value& strip, Vec3 spot) {
    strip.AllowKeys({"path", "width", "at"});
    const Vec3 fromStart = spot - strip.Get("at", 0).AsVec3();
    // The width is shared by both sides of the path, so half of it is the limit.
    return Course(strip["path"]).DistanceFrom(fromStart) < strip["width"].AsFloat() / 2;
}

Copies Scatter(const Value& scatter, Chance& chance) {
    constexpr int attemptsPerCopy = 30;
    scatter.AllowKeys(
        {"count", "area", "radius", "path", "offset", "spacing", "scale", "tint", "turn", "clear"});
    const size_t count = ReadCount(scatter["count"], 0);
    const float spacing = scatter.Get("spacing", 0).AsFloat();
    const float turn = scatter.Get("turn", 360).AsFloat(), tint = scatter.Get("tint", 0).AsFloat();
    const Vec2 scales = scatter.Get("scale", 1).AsVec2();
    Copies copies;
    // The limit on attempts ends the search when the spacing leaves no room, so there can be fewer
    // copies than asked for.
    for (size_t attempt = 0; attempt < count * attemptsPerCopy && copies.size() < count;
         ++attempt) {
        const Vec3 spot = RandomSpot(scatter, chance);
        const auto crowds = [&](const Copy& copy) {
            // The fourth column of a placement is its position.
            return Distance(Vec3(copy.placement[3]), spot) < spacing;
        };
        if (std::ranges::any_of(copies, crowds)) continue;
        if (scatter.Find("clear") && IsOnStrip(scatter["clear"], spot)) continue;
        // Drawn only for accepted spots, so a change to `spacing` or `clear` can also move the
        // spots that follow.
        const float yaw = chance.Between(-turn / 2, turn / 2);
        const float scale = chance.Between(scales[0], scales[1]);
        Add(copies, glm::scale(Posed(spot, yaw), Vec3(scale)), 1 + chance.Between(-tint, tint));
    }
    return copies;
}

// The order decides which arrangement is used if an item has several.
constexpr std::pair<std::string_view, Copies (*)(const Value&, Chance&)> arrangements[] = {
    {"row", Row},   {"grid", Grid},   {"ring", Ring},
    {"each", Each}, {"along", Along}, {"scatter", Scatter},
};

}  // namespace

std::optional<std::vector<Copy>> ArrangeCopies(Item& item) {
    for (const auto& [key, arrange] : arrangements) {
        if (item.Has(key)) return arrange(item[key], item.scope.chance);
    }
    return std::nullopt;
}

std::vector<Mat4> MirrorImages(Item& item) {
    std::vector<Mat4> images(1);
    for (const Value& word : OneOrMany(item.Raw("mirror"))) {
        Vec3 flip(1);
        flip[AxisNamed(item.scope.Word(word), word)] = -1;
        // Goes over a copy of the list, as push_back may invalidate iterators into the original.
        // Each axis doubles the list: x and z give the identity, x, z, and both.
        for (const Mat4& image : std::vector(images)) images.push_back(glm::scale(image, flip));
    }
    return images;
}

}  // namespace kerbside::bake
