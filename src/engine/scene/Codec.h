/*
 * Chooses at compile time how a C++ type is turned into a Value and back. ToValue, ReadValue and
 * FromValue pass a Tag to the overloaded Write and Read; basic types have plain functions, while
 * enums, references, assets, described records and containers have templates. Containers call the
 * same overloads for their items, so the kinds nest freely. The Tag makes these calls find
 * overloads declared further down as well.
 */
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enums.h"
#include "engine/base/Resources.h"
#include "engine/math/Curve.h"
#include "engine/math/Rect.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Type.h"

// How fields and arguments turn into Values and back. To make a new kind of value describable, give
// it a Describe block, or `void ReadFrom(const Value&, const Scope&)` and `Value ToValue() const`.
namespace kerbside {

template <class T>
class TypeInfo;
template <class T>
const Type& TypeOf();

namespace codec {

/// Only makes unqualified calls in templates look into this namespace.
struct Tag {};

void Read(Tag, const Value& value, bool& out, const Scope&);
void Read(Tag, const Value& value, int& out, const Scope&);
void Read(Tag, const Value& value, int64_t& out, const Scope&);
void Read(Tag, const Value& value, float& out, const Scope&);
void Read(Tag, const Value& value, double& out, const Scope&);
void Read(Tag, const Value& value, std::string& out, const Scope&);
void Read(Tag, const Value& value, Vec2& out, const Scope&);
void Read(Tag, const Value& value, Vec3& out, const Scope&);
void Read(Tag, const Value& value, Vec4& out, const Scope&);
void Read(Tag, const Value& value, Quat& out, const Scope&);  ///< From angles.
void Read(Tag, const Value& value, Colour& out, const Scope&);
void Read(Tag, const Value& value, Rect& out, const Scope&);   ///< [left, bottom, right, top]
void Read(Tag, const Value& value, Curve& out, const Scope&);  ///< [[x, y], ...]
void Read(Tag, const Value& value, Value& out, const Scope&);

Value Write(Tag, bool in);
Value Write(Tag, int in);
Value Write(Tag, int64_t in);
Value Write(Tag, float in);
Value Write(Tag, double in);
Value Write(Tag, const std::string& in);
Value Write(Tag, Vec2 in);
Value Write(Tag, Vec3 in);
Value Write(Tag, Vec4 in);
Value Write(Tag, Quat in);
Value Write(Tag, Colour in);
Value Write(Tag, const Rect& in);
Value Write(Tag, const Curve& in);
// Restricted to exactly Value, because many types convert to one implicitly: a plain parameter
// would quietly accept types that have no codec of their own.
Value Write(Tag, const std::same_as<Value> auto& in) {
    return in;
}

// These two work on plain ints, so that the templates for enums below only have to cast and supply
// the names.
int ReadEnum(const Value& value, std::span<const std::string_view> names);
Value WriteEnum(int member, std::span<const std::string_view> names);

template <class E>
requires std::is_enum_v<E>
void Read(Tag, const Value& value, E& out, const Scope&) {
    out = static_cast<E>(ReadEnum(value, EnumNames<E>()));
}
template <class E>
requires std::is_enum_v<E> Value Write(Tag, E in) {
    return WriteEnum(static_cast<int>(in), EnumNames<E>());
}

template <class T>
void Read(Tag, const Value& value, Ref<T>& out, const Scope& scope) {
    // The static_cast relies on the IsA<T> test handed to Resolve, which keeps objects of other
    // types out. A null result stays null.
    out = static_cast<T*>(scope.Resolve(value, &IsA<T>, typeid(T)).Get());
}
template <class T>
Value Write(Tag, const Ref<T>& in) {
    return Ref<Object>(in.Get());
}

[[noreturn]] void FailMissing(const Value& name, const std::type_info& kind);

template <std::derived_from<Resource> T>
void Read(Tag, const Value& value, Asset<T>& out, const Scope&) {
    if (!value.IsText()) {
        // A resource given directly is only cast, so one of another type ends up as null rather
        // than as an error.
        out = std::dynamic_pointer_cast<T>(value.AsResource());
    } else if constexpr (requires {
                             { T::Load({}) } -> std::convertible_to<Asset<T>>;
                         }) {
        // An empty name means no asset and gives null, while any other name that finds nothing is
        // an error.
        out = Resources::Find<T>(value.AsText());
        if (!out && !value.AsText().empty()) FailMissing(value, typeid(T));
    } else {
        // A type without a suitable Load cannot be found by name, so any text is refused here.
        FailMissing(value, typeid(T));
    }
}
template <std::derived_from<Resource> T>
Value Write(Tag, const Asset<T>& in) {
    return Asset<Resource>(in);
}

// Only ToValue is tested for; a type that has it but lacks ReadFrom fails to compile once it is
// read.
template <class T>
concept SelfCoding = requires(const T& in) {
    in.ToValue();
};

template <SelfCoding T>
void Read(Tag, const Value& value, T& out, const Scope& scope) {
    out.ReadFrom(value, scope);
}
template <SelfCoding T>
Value Write(Tag, const T& in) {
    return in.ToValue();
}

// Types with their own ToValue are excluded, as they would otherwise match two templates equally
// well. Objects are excluded because they are referred to through Ref rather than copied field by
// field.
template <class T>
concept Record = !SelfCoding<T> && !std::derived_from<T, Object> && requires {
    &T::Describe;
};

template <Record T>
void Read(Tag, const Value& value, T& out, const Scope& scope) {
    TypeOf<T>().Read(&out, value, scope);
}
template <Record T>
Value Write(Tag, const T& in) {
    return TypeOf<T>().Write(&in);
}

template <class T>
void Read(Tag tag, const Value& value, std::optional<T>& out, const Scope& scope) {
    out.reset();
    // None stands for an empty optional, so an optional that holds a none Value comes back empty.
    // The item is read in place, and if that throws, the optional is left holding a partly read
    // item.
    if (!value.IsNone()) Read(tag, value, out.emplace(), scope);
}
template <class T>
Value Write(Tag tag, const std::optional<T>& in) {
    return in ? Write(tag, *in) : Value();
}

template <class T>
void Read(Tag tag, const Value& value, std::vector<T>& out, const Scope& scope) {
    // Items gather in a local list and replace `out` only at the end, so an error in the third of
    // five leaves the old contents untouched.
    std::vector<T> items;
    for (const Value& written : value.Items()) {
        T item{};
        Read(tag, written, item, scope);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}
template <class T>
Value Write(Tag tag, const std::vector<T>& in) {
    Value list = Value::List();
    for (const T& item : in) list.Add(Write(tag, item));
    return list;
}

template <class T, class Less>
void Read(Tag tag, const Value& value, std::map<std::string, T, Less>& out, const Scope& scope) {
    // Unlike the list above, this fills `out` directly, so an error leaves it with the entries
    // read so far and the old ones gone.
    out.clear();
    for (const auto& [key, written] : value.Entries()) Read(tag, written, out[key], scope);
}
template <class T, class Less>
Value Write(Tag tag, const std::map<std::string, T, Less>& in) {
    Value map = Value::Map();
    for (const auto& [key, item] : in) map.Set(key, Write(tag, item));
    return map;
}

}  // namespace codec

template <class T>
Value ToValue(const T& in) {
    return Write(codec::Tag{}, in);
}

/// Throws ContentError when the value does not fit.
template <class T>
void ReadValue(const Value& value, T& out, const Scope& scope = {}) {
    Read(codec::Tag{}, value, out, scope);
}

// T must be default constructible. It starts value-initialised, so numbers that its Read leaves
// alone are zero.
template <class T>
T FromValue(const Value& value, const Scope& scope = {}) {
    T out{};
    ReadValue(value, out, scope);
    return out;
}

}  // namespace kerbside
