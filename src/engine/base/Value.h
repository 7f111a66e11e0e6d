#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"

namespace kerbside {

class Resource;

/// Where in the content something was written.
struct Place {
    const char* file = nullptr;  ///< Valid for the life of the process.
    int line = 0;                ///< From 1.
};

/// A mistake in content. Its text starts with "file:line:" where those are known.
class ContentError : public std::runtime_error {
public:
    ContentError(Place place, std::string_view problem);
    /// For a file that is damaged as a whole, where no line applies: "file: problem".
    static ContentError InFile(std::string_view file, std::string_view problem);

    const Place place;
};

/// A dynamically typed tree: what content files are parsed into, and the form in which fields and
/// arguments pass between code that does not know their types. Scalars from a file stay text until
/// they are asked for as something else. Every accessor throws ContentError when it does not fit.
class Value {
public:
    enum class Kind { None, Bool, Number, Text, List, Map, Object, Resource };
    struct Entry;

    Value();
    template <std::same_as<bool> Bool>
    Value(Bool flag) : Value(Kind::Bool, flag) {}
    Value(int number);
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Ref<Object> object);
    Value(std::shared_ptr<Resource> resource);
    static Value List(std::vector<Value> items = {});
    static Value Map();

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return kind; }
    bool IsNone() const { return kind == Kind::None; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    /// Any scalar, in its text form; none is the empty text.
    std::string AsText() const;
    /// From a list of numbers, or from one number that stands for all components.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// From "#RRGGBB", "#RRGGBBAA", or a list of three or four channels.
    Colour AsColour() const;
    Ref<Object> AsObject() const;
    const std::shared_ptr<Resource>& AsResource() const;

    /// A list's items; none counts as an empty list.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    void Add(Value item);

    /// A map's entries in the order they were written; none counts as an empty map.
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();
    /// Null when the map lacks the key.
    const Value* Find(std::string_view key) const;
    /// The value of a key that must be there.
    const Value& operator[](std::string_view key) const;
    Value Get(std::string_view key, Value fallback = {}) const;
    void Set(std::string_view key, Value value);
    /// Fails on the first key that is not listed.
    void AllowKeys(std::initializer_list<std::string_view> allowed) const;

    /// Throws a ContentError that names this value's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Compares contents, not places.
    bool operator==(const Value& other) const;

    Place place;

private:
    Value(Kind kind, double number);
    void Expect(Kind wanted, std::string_view description) const;
    Vec4 AsNumbers(size_t count) const;

    Kind kind = Kind::None;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
    Ref<Object> object;
    std::shared_ptr<Resource> resource;
};

struct Value::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

}  // namespace kerbside
