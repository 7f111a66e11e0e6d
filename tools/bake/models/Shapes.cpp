/*
 * Turns one item of a model description into faces. MakeShape finds the first key in the makers
 * table that the item has and passes a Request to that maker, which reads further settings from
 * the item and prepares outlines, profiles or points for the functions that build faces. Lay then
 * turns upright solids onto an axis, and Aim points flat shapes in a direction. Results stay in
 * the item's own space.
 */
#include "bake/models/Shapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/gtx/transform.hpp>

#include "bake/models/Lettering.h"
#include "bake/models/Solids.h"

namespace kerbside::bake {
namespace {

struct Request {
    Item& item;
    Value value;  ///< Of the key that names the shape.
    const Finish& finish;
    bool mirrored;
};

const std::vector<Value>& AtLeast(size_t count, const Value& list) {
    if (list.Items().size() < count) list.Fail(fmt::format("expected at least {} values", count));
    return list.Items();
}

Vec2 FirstTwo(const Value& point) {
    return {AtLeast(2, point)[0].AsFloat(), point.Items()[1].AsFloat()};
}

std::vector<Vec3> ReadPoints(const Value& list, size_t least) {
    std::vector<Vec3> points;
    for (const Value& point : AtLeast(least, list)) points.push_back(point.AsVec3());
    return points;
}

// A list of lists gives points as x, y and an optional radius, with "round" for those that lack
// one; anything else is read as a rectangle's size.
Outline ReadOutline(const Request& request) {
    const float round = request.item.Number("round", 0);
    Outline outline;
    std::vector<float> radii;
    if (request.value.IsList() && AtLeast(2, request.value)[0].IsList()) {
        for (const Value& point : AtLeast(3, request.value)) {
            outline.push_back(FirstTwo(point));
            radii.push_back(point.Items().size() > 2 ? point.Items()[2].AsFloat() : round);
        }
    } else {
        outline = Rectangle(request.value.AsVec2());
        radii.assign(4, round);
    }
    // The radii are reversed with the points so that each stays with its corner.
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(outline);
        std::ranges::reverse(radii);
    }
    return RoundCorners(outline, radii, request.item.Count("steps", 2, 1));
}

// A point without a colour keeps the finish of the point before. A new colour without a slot goes
// back to the item's own slot, not the last one: after [0, 0, red, cloth], the point [1, 0] is
// still red cloth, but [1, 1, blue] is blue in the item's slot.
Profile ReadProfile(const Request& request) {
    Profile profile;
    Finish finish = request.finish;
    for (const Value& point : AtLeast(2, request.value)) {
        const auto& fields = point.Items();
        if (fields.size() > 2) {
            finish.colour = fields[2].AsColour().ToVector();
            finish.slot = fields.size() > 3 ? fields[3].AsText() : request.finish.slot;
        }
        profile.push_back({FirstTwo(point), finish});
    }
    return profile;
}

/// Turns a solid that stands on the origin onto the item's axis.
Surface Lay(Surface surface, Item& item, float height) {
    const int along = AxisNamed(item.Word("axis", "y"), item.Raw("axis"));
    // A solid that lies down is always centred along its axis; an upright one only if asked.
    if (item.Flag("centred") || along != 1)
        Transform(surface, glm::translate(Vec3(0, -height / 2, 0)));
    // The columns are where x, y and z go, so the solid's height, along y, ends up pointing right.
    if (along == 0) Transform(surface, Mat4(glm::mat3(axis::forward, axis::right, axis::up)));
    if (along == 2) Transform(surface, Mat4(glm::mat3(axis::right, axis::forward, axis::up)));
    return surface;
}

Surface Aim(Surface surface, Item& item) {
    Transform(surface,
              FacingFrame(DirectionNamed(item.Word("facing", "front"), item.Raw("facing"))));
    return surface;
}

/// `ends` is the outline of the bottom and the top, `bevel` away from where `waist` starts.
Surface Prism(const Request& request, const Outline& waist, const Outline& ends, float height,
              float bevel) {
    const Vec2 taper = request.item.Get("taper", 1).AsVec2();
    const Vec2 lean = request.item.Get("lean", 0).AsVec2();
    if (height <= 0) request.value.Fail("the solid has no height");
    const auto section = [&](Outline outline, float y) {
        // Taper and lean grow evenly with height: with a taper of 0.5, the outline has 0.75 of its
        // size halfway up. This division is why a height of zero is refused.
        for (Vec2& point : outline) point = glm::mix(point, point * taper + lean, y / height);
        return Section{std::move(outline), y, request.finish};
    };
    // Loft pairs points by index, so waist and ends must have equally many.
    return Loft({section(ends, 0), section(waist, bevel), section(waist, height - bevel),
                 section(ends, height)});
}

Surface MakeBox(const Request& request) {
    // Two values are opposite corners, in any order; otherwise the value is the size.
    const bool byCorners = request.value.IsList() && request.value.Items().size() == 2;
    const Vec3 first = byCorners ? request.value.Items()[0].AsVec3() : Vec3();
    const Vec3 second = (byCorners ? request.value.Items()[1] : request.value).AsVec3();
    const Vec3 size = glm::abs(second - first);
    // Staying below half the smallest side leaves some waist between the bevels and keeps the end
    // faces from turning over.
    const float bevel =
        std::min(request.item.Number("bevel", 0), 0.49f * std::min({size.x, size.y, size.z}));

    const Outline waist = RoundCorners(Rectangle({size.x, size.z}), std::vector(4, bevel), 1);
    Outline ends;
    for (const Vec2& corner : Rectangle(Vec2(size.x, size.z) - 2 * bevel)) {
        // Repeats each end corner as often as rounding split it, so that the loops pair up: a
        // bevelled waist has eight points and takes each corner twice, a sharp one has four.
        ends.insert(ends.end(), waist.size() / 4, corner);
    }
    Surface surface = Prism(request, waist, ends, size.y, bevel);
    Vec3 foot(0, request.item.Flag("centred") ? -size.y / 2 : 0, 0);
    // Corners override centring. The foot is at the lower y: corners at 1 and 3 give (4 - 2) / 2 =
    // 1.
    if (byCorners) foot = (first + second - Vec3(0, size.y, 0)) / 2.f;
    Transform(surface, glm::translate(foot));
    return surface;
}

Surface MakeExtrusion(const Request& request) {
    const Outline outline = ReadOutline(request);
    const float depth = request.item["depth"].AsFloat();
    const float bevel = std::min(request.item.Number("bevel", 0), 0.49f * depth);
    // Inset returns as many points as it gets, which Prism relies on.
    return Lay(Prism(request, outline, Inset(outline, bevel), depth, bevel), request.item, depth);
}

Surface Turn(const Request& request, const std::vector<Vec2>& points, int sides) {
    Profile profile;
    for (const Vec2& point : points) profile.push_back({point, request.finish});
    return Lathe(profile, request.item.Count("sides", sides, 3), 360);
}

// The profile starts and ends on the axis, which closes both ends, and climbs from bottom to top
// so that the faces from Lathe look outward.
Surface MakeCylinder(const Request& request) {
    const Vec2 size = request.value.AsVec2();
    const float radius = size.x, height = size.y;
    const float top = request.item.Number("top", radius), bevel = request.item.Number("bevel", 0);
    const std::vector<Vec2> points = {{0, 0},
                                      {radius - bevel, 0},
                                      {radius, bevel},
                                      {top, height - bevel},
                                      {top - bevel, height},
                                      {0, height}};
    return Lay(Turn(request, points, 8), request.item, height);
}

Surface MakeCone(const Request& request) {
    const Vec2 size = request.value.AsVec2();
    return Lay(Turn(request, {{0, 0}, {size.x, 0}, {0, size.y}}, 8), request.item, size.y);
}

// Turns a half circle of radius 1 about the origin, then scales it, so the value holds the radii
// along x, y and z. With four rings the points are 45 degrees apart.
Surface MakeSphere(const Request& request) {
    const int rings = request.item.Count("rings", 4, 2);
    std::vector<Vec2> points;
    for (int i = 0; i <= rings; ++i) {
        points.emplace_back(std::sin(pi * i / rings), -std::cos(pi * i / rings));
    }
    Surface surface = Turn(request, points, 8);
    Transform(surface, glm::scale(request.value.AsVec3()));
    return surface;
}

Surface MakeBlob(const Request& request) {
    Item& item = request.item;
    Surface surface =
        FacetedBall(item.Count("sides", 6, 3), item.Count("rings", 3, 1), request.finish);
    // Roughening comes before scaling, so it is stretched along with the shape.
    Jitter(surface, Vec3(item.Number("rough", 0.18f)), item.scope.chance.Next());
    Transform(surface, glm::scale(request.value.AsVec3()));
    return surface;
}

Surface MakeLathe(const Request& request) {
    Item& item = request.item;
    // A height of 0 makes the shift in Lay vanish, so the profile's own y values count even when
    // it is centred or lying.
    return Lay(Lathe(ReadProfile(request), item.Count("sides", 8, 1), item.Number("arc", 360)),
               item, 0);
}

Surface MakeLoft(const Request& request) {
    const int steps = request.item.Count("steps", 2, 1);
    std::vector<Section> sections;
    Finish finish = request.finish;
    Vec2 size, middle, round;
    // The variables outside the loop carry settings on from level to level, so a level need only
    // name what changes.
    for (const Value& level : AtLeast(2, request.value)) {
        level.AllowKeys({"y", "size", "at", "width", "back", "front", "round", "colour", "slot"});
        if (const Value* given = level.Find("size")) size = given->AsVec2();
        if (const Value* given = level.Find("at")) middle = given->AsVec2();
        if (const Value* given = level.Find("round")) round = given->AsVec2();
        if (const Value* given = level.Find("colour")) finish.colour = given->AsColour().ToVector();
        finish.slot = level.Get("slot", finish.slot).AsText();
        const float back = level.Get("back", middle.y - size.y / 2).AsFloat();
        const float front = level.Get("front", middle.y + size.y / 2).AsFloat();
        // An edge given here also changes what later levels inherit: from a size of (2, 4) at (0,
        // 0), a front of 3 leaves the back at -2 and gives a depth of 5 about 0.5.
        size = {level.Get("width", size.x).AsFloat(), front - back};
        middle.y = (front + back) / 2;

        // Every section needs as many points, so a square corner is one rounded invisibly.
        const Vec2 radii = glm::max(round, 1e-5f);
        // At 0.002 a side, the smallest rectangle still has a cross product of 4e-6 at its
        // corners, above the tolerance in RoundCorners. Below that, corners would stay single
        // points and no longer pair up in Loft. The first radius serves the two back corners, the
        // second the front ones.
        Outline outline = RoundCorners(Rectangle(glm::max(size, 0.002f)),
                                       {radii[0], radii[0], radii[1], radii[1]}, steps);
        for (Vec2& point : outline) point += middle;
        sections.push_back({std::move(outline), level["y"].AsFloat(), finish});
    }
    return Loft(sections);
}

Surface MakePanel(const Request& request) {
    return Aim(Panel(ReadOutline(request), request.finish), request.item);
}

Surface MakeDisc(const Request& request) {
    const Vec2 inner(request.item.Number("inner", 0), 0), outer(request.value.AsFloat(), 0);
    Surface surface = Turn(request, {inner, outer}, 12);
    // The turned disc lies flat, facing along y; this stands it upright for Aim.
    Transform(surface, Mat4(glm::mat3(axis::right, axis::forward, axis::up)));
    return Aim(std::move(surface), request.item);
}

Surface MakePolygon(const Request& request) {
    Surface surface;
    AddFace(surface, ReadPoints(request.value, 3), request.finish);
    return surface;
}

Surface MakeBeam(const Request& request) {
    Item& item = request.item;
    const std::vector<Vec3> points = ReadPoints(request.value, 2);
    // Beam normalises the difference between neighbouring points, so it must not be zero.
    if (std::ranges::adjacent_find(points) != points.end())
        request.value.Fail("a point is repeated");
    const float radius = item["radius"].AsFloat();
    return Beam(points, radius, item.Number("top", radius), item.Count("sides", 4, 3),
                request.finish);
}

Surface MakeText(const Request& request) {
    const std::string text = request.value.AsText();
    auto surface = Lettering(text, request.item.Number("weight", 0.16f), request.finish);
    // The code below dereferences the surface and so relies on Fail not returning.
    if (!surface) request.value.Fail(fmt::format("'{}' has a character without a glyph", text));
    const float height = request.item["height"].AsFloat();
    float halfWidth = 0;
    for (const Face& face : *surface) {
        for (const Corner& corner : face.corners)
            halfWidth = std::max(halfWidth, corner.position.x);
    }
    // Letters are narrowed to fit, never widened: with a height of 0.5, a half width of 3 and a
    // limit of 2, the stretch is 2 / 6 = 0.33 instead of 0.5. Taking the greatest x as half the
    // width relies on lettering centred on x = 0.
    const float stretch = std::min(height, request.item.Number("width", 1000) / (2 * halfWidth));
    // The negative x cancels the mirroring to come, so the text still reads forwards.
    Transform(*surface, glm::scale(Vec3(request.mirrored ? -stretch : stretch, height, 1)));
    return Aim(std::move(*surface), request.item);
}

Surface MakeSweep(const Request& request) {
    Item& item = request.item;
    const Profile profile = ReadProfile(request);
    const Course course(item["path"]);
    const float from = item.Number("from", 0),
                to = course.Resolve(item.Number("to", course.Length()));
    const float step = std::max(item.Number("step", course.Length()), 0.05f);
    const bool capped = item.Flag("caps");
    if (!item.Has("dash")) return Sweep(profile, course, course.Joints(from, to, step), capped);

    // Dashes are stretched to fit, with half a gap at either end, so that they match across joins.
    const Vec2 dash = glm::max(item["dash"].AsVec2(), 0.01f);
    // A run of 10 with dashes of 2 and gaps of 1 rounds 3.33 to 3 dashes, each 2.22 long in a
    // period of 3.33; the first starts at 0.56, half a gap in. A short run still gets one dash.
    const int count = std::max(1L, std::lround((to - from) / (dash.x + dash.y)));
    const float period = (to - from) / count, length = period * dash.x / (dash.x + dash.y);
    Surface surface;
    for (int i = 0; i < count; ++i) {
        const float start = from + period * (i + 0.5f) - length / 2;
        Append(surface, Sweep(profile, course, course.Joints(start, start + length, step), capped));
    }
    return surface;
}

// The order matters if an item has two of these keys: the one listed first wins.
constexpr std::pair<std::string_view, Surface (*)(const Request&)> makers[] = {
    {"box", MakeBox},           {"cylinder", MakeCylinder}, {"cone", MakeCone},
    {"sphere", MakeSphere},     {"blob", MakeBlob},         {"lathe", MakeLathe},
    {"extrude", MakeExtrusion}, {"loft", MakeLoft},         {"panel", MakePanel},
    {"disc", MakeDisc},         {"polygon", MakePolygon},   {"beam", MakeBeam},
    {"text", MakeText},         {"sweep", MakeSweep},
};

}  // namespace

Surface MakeShape(Item& item, const Finish& finish, bool mirrored) {
    for (const auto& [key, make] : makers) {
        if (item.Has(key)) return make({item, item[key], finish, mirrored});
    }
    // Comes first so that an unread key is reported ahead of the more general failure. No return
    // follows, so Fail must not come back.
    item.RejectUnread();
    item.Fail("the item has no shape");
}

}  // namespace kerbside::bake
