/*
 * Converts the basic types from and to Values, for the templates in the header to build on. Each
 * Write produces a form that the matching Read accepts. A value that does not fit is reported
 * through Value::Fail, which does not return.
 */
#include "engine/scene/Codec.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace kerbside::codec {

void Read(Tag, const Value& value, bool& out, const Scope&) {
    out = value.AsBool();
}
void Read(Tag, const Value& value, int& out, const Scope&) {
    out = value.AsInt();
}
void Read(Tag, const Value& value, float& out, const Scope&) {
    out = value.AsFloat();
}
void Read(Tag, const Value& value, double& out, const Scope&) {
    out = value.AsDouble();
}
void Read(Tag, const Value& value, std::string& out, const Scope&) {
    out = value.AsText();
}
void Read(Tag, const Value& value, Vec2& out, const Scope&) {
    out = value.AsVec2();
}
void Read(Tag, const Value& value, Vec3& out, const Scope&) {
    out = value.AsVec3();
}
void Read(Tag, const Value& value, Vec4& out, const Scope&) {
    out = value.AsVec4();
}
void Read(Tag, const Value& value, Quat& out, const Scope&) {
    // Stored as three angles, and turned into a quaternion only here.
    out = FromAngles(value.AsVec3());
}
void Read(Tag, const Value& value, Colour& out, const Scope&) {
    out = value.AsColour();
}
void Read(Tag, const Value& value, Value& out, const Scope&) {
    out = value;
}

// Kept as text in both directions, so that numbers beyond 2^53, which a double cannot hold
// exactly, keep all their digits.
void Read(Tag, const Value& value, int64_t& out, const Scope&) {
    const auto number = ParseLong(value.AsText());
    if (!number) value.Fail(fmt::format("expected a whole number, found '{}'", value.AsText()));
    out = *number;
}

void Read(Tag, const Value& value, Rect& out, const Scope&) {
    const Vec4 edges = value.AsVec4();
    out = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void Read(Tag tag, const Value& value, Curve& out, const Scope& scope) {
    Read(tag, value, out.keys, scope);
    // Equal neighbours pass, so two keys may share an x and make a step; an empty curve passes
    // too. The keys are already in `out` when this fails.
    if (!std::ranges::is_sorted(out.keys, {}, [](Vec2 key) { return key.x; })) {
        value.Fail("a curve's keys must be in rising order");
    }
}

Value Write(Tag, bool in) {
    return in;
}
Value Write(Tag, int in) {
    return in;
}
Value Write(Tag, int64_t in) {
    return std::to_string(in);
}
Value Write(Tag, float in) {
    return in;
}
Value Write(Tag, double in) {
    return in;
}
Value Write(Tag, const std::string& in) {
    return in;
}
Value Write(Tag, Vec2 in) {
    return Value::List({in.x, in.y});
}
Value Write(Tag, Vec3 in) {
    return Value::List({in.x, in.y, in.z});
}
Value Write(Tag, Vec4 in) {
    return Value::List({in.x, in.y, in.z, in.w});
}
Value Write(Tag tag, Quat in) {
    return Write(tag, ToAngles(in));
}
Value Write(Tag tag, const Rect& in) {
    return Write(tag, Vec4(in.min, in.max));
}
Value Write(Tag tag, const Curve& in) {
    return Write(tag, in.keys);
}

Value Write(Tag tag, Colour in) {
    std::string text = ToText(in);
    // Text is used only if it parses back to exactly the same colour; otherwise the components are
    // written as numbers so that nothing is lost.
    return ParseColour(text) == in ? Value(std::move(text)) : Write(tag, in.ToVector());
}

int ReadEnum(const Value& value, std::span<const std::string_view> names) {
    // A number is taken as it is, without checking that a member has it, which lets WriteEnum's
    // fallback be read back.
    if (!value.IsText()) return value.AsInt();
    const std::string name = value.AsText();
    const auto found = std::ranges::find(names, name);
    // The position of the name is the member's number, and an empty name marks a number without a
    // member. With names "a", "" and "c", "c" gives 2, while "" is refused and the message offers
    // "a, c".
    if (found != names.end() && !name.empty()) return static_cast<int>(found - names.begin());

    std::vector<std::string> choices(names.begin(), names.end());
    std::erase(choices, "");
    value.Fail(fmt::format("'{}' is not one of {}", name, Join(choices, ", ")));
}

Value WriteEnum(int member, std::span<const std::string_view> names) {
    // A negative member becomes a huge index, so this one comparison catches both ends of the
    // range.
    const auto index = static_cast<size_t>(member);
    if (index >= names.size() || names[index].empty()) return member;
    return std::string(names[index]);
}

void FailMissing(const Value& name, const std::type_info& kind) {
    name.Fail(fmt::format("there is no {} '{}'", Type::NameOf(kind), name.AsText()));
}

}  // namespace kerbside::codec
