/*
 * Implements a tree value whose kind tells which of its storage members counts. The scalar
 * accessors first try to parse the text, which is empty for other kinds, and then fall back on
 * Expect and the stored number. Expect lets none through, so a missing value mostly reads as zero,
 * empty text or an empty container. Failures go through Fail, which attaches the place where the
 * value was written.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace kerbside {

ContentError::ContentError(Place place, std::string_view problem)
    : runtime_error(place.file ? fmt::format("{}:{}: {}", place.file, place.line, problem)
                               : std::string(problem)),
      place(place) {}

ContentError ContentError::InFile(std::string_view file, std::string_view problem) {
    return {{}, fmt::format("{}: {}", file, problem)};
}

Value::Value() = default;
Value::Value(Kind kind, double number) : kind(kind), number(number) {}
Value::Value(int number) : Value(Kind::Number, number) {}
Value::Value(float number) : Value(Kind::Number, number) {}
Value::Value(double number) : Value(Kind::Number, number) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}
Value::Value(Ref<Object> object) : kind(object ? Kind::Object : Kind::None), object(object) {}
// The kind is declared before the resource and so is set first, while the parameter has not been
// moved from yet. A null pointer gives none.
Value::Value(std::shared_ptr<Resource> resource)
    : kind(resource ? Kind::Resource : Kind::None), resource(std::move(resource)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
    Value list(Kind::List, 0);
    list.items = std::move(items);
    return list;
}

Value Value::Map() {
    return {Kind::Map, 0};
}

void Value::Fail(std::string_view problem) const {
    throw ContentError(place, problem);
}

void Value::Expect(Kind wanted, std::string_view description) const {
    // None passes whatever is wanted, and the caller then returns the untouched default of its
    // member.
    if (kind == wanted || kind == Kind::None) return;
    Fail(IsText() ? fmt::format("expected {}, found '{}'", description, text)
                  : fmt::format("expected {}", description));
}

bool Value::AsBool() const {
    // Text that does not parse, such as "yes", reaches Expect and fails there with the text quoted
    // in the message.
    if (const auto parsed = ParseBool(text)) return *parsed;
    Expect(Kind::Bool, "true or false");
    return number != 0;
}

double Value::AsDouble() const {
    if (const auto parsed = ParseDouble(text)) return *parsed;
    Expect(Kind::Number, "a number");
    return number;
}

float Value::AsFloat() const {
    const double wide = AsDouble();
    // Text such as "1e39" is a finite double but beyond the range of float.
    if (IsText() && std::abs(wide) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("'{}' is too large", text));
    }
    return static_cast<float>(wide);
}

int Value::AsInt() const {
    const double wide = AsDouble();
    // The range is checked before the cast, since converting a double that does not fit an int is
    // undefined. 2.0 passes, 2.5 fails, and NaN fails because it differs from itself.
    if (wide != std::floor(wide) || wide < std::numeric_limits<int>::min() ||
        wide > std::numeric_limits<int>::max()) {
        Fail(fmt::format("expected a whole number, found '{}'", AsText()));
    }
    return static_cast<int>(wide);
}

std::string Value::AsText() const {
    if (kind == Kind::Bool) return ToText(number != 0);
    if (kind == Kind::Number) {
        const bool isWhole = number == std::floor(number) && std::abs(number) < 1e15;
        const auto narrow = static_cast<float>(number);
        // A number that came from a float is formatted as one: 0.1f is stored as
        // 0.10000000149011612 but gives "0.1". Whole numbers below 1e15, and doubles that no float
        // equals, are formatted as doubles.
        return !isWhole && narrow == number ? ToText(narrow) : fmt::format("{}", number);
    }
    Expect(Kind::Text, "a text");
    return text;
}

Vec4 Value::AsNumbers(size_t count) const {
    // A single number fills all components, so 0.5 gives 0.5 in each; none gives zeros.
    if (!IsList()) return Vec4(AsFloat());
    if (items.size() != count) Fail(fmt::format("expected {} numbers", count));
    Vec4 numbers;
    for (size_t i = 0; i < count; ++i) numbers[static_cast<int>(i)] = items[i].AsFloat();
    return numbers;
}

Vec2 Value::AsVec2() const {
    return AsNumbers(2);
}
Vec3 Value::AsVec3() const {
    return AsNumbers(3);
}
Vec4 Value::AsVec4() const {
    return AsNumbers(4);
}

Colour Value::AsColour() const {
    // Three channels get an alpha of 1; a list of another length must have four. Unlike the other
    // accessors, this one fails on none, whose empty text is no colour.
    if (IsList()) return Colour::FromVector(items.size() == 3 ? Vec4(AsVec3(), 1) : AsVec4());
    if (const auto parsed = ParseColour(text)) return *parsed;
    Fail(fmt::format("expected a colour such as \"#FFB52E\" (with the quotes), found '{}'", text));
}

Ref<Object> Value::AsObject() const {
    Expect(Kind::Object, "an object");
    return object;
}

const std::shared_ptr<Resource>& Value::AsResource() const {
    Expect(Kind::Resource, "a resource");
    return resource;
}

const std::vector<Value>& Value::Items() const {
    Expect(Kind::List, "a list");
    return items;
}

std::vector<Value>& Value::Items() {
    Expect(Kind::List, "a list");
    // None turns into a list here, so that Add works on a value that was just default-constructed.
    kind = Kind::List;
    return items;
}

void Value::Add(Value item) {
    Items().push_back(std::move(item));
}

const std::vector<Value::Entry>& Value::Entries() const {
    Expect(Kind::Map, "a map");
    return entries;
}

std::vector<Value::Entry>& Value::Entries() {
    Expect(Kind::Map, "a map");
    // As with Items(), none becomes a map once it is opened for change.
    kind = Kind::Map;
    return entries;
}

const Value* Value::Find(std::string_view key) const {
    // A linear search that keeps the written order. The pointer returned holds only until the
    // entries are next changed.
    const auto found = std::ranges::find(Entries(), key, &Entry::key);
    return found == entries.end() ? nullptr : &found->value;
}

const Value& Value::operator[](std::string_view key) const {
    if (const Value* found = Find(key)) return *found;
    Fail(fmt::format("'{}' is missing", key));
}

Value Value::Get(std::string_view key, Value fallback) const {
    if (const Value* found = Find(key)) return *found;
    return fallback;
}

void Value::Set(std::string_view key, Value value) {
    // The Entries() called here is the one that turns none into a map. A key that exists keeps its
    // position; a new one goes to the end.
    const auto found = std::ranges::find(Entries(), key, &Entry::key);
    if (found == entries.end()) {
        entries.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Value::AllowKeys(std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(allowed, key) == allowed.end()) {
            // Failing on the member rather than on the map makes the message name the line of the
            // unknown key.
            value.Fail(fmt::format("unknown key '{}'", key));
        }
    }
}

bool Value::operator==(const Value& other) const {
    // The kind counts too, so the text "1" does not equal the number 1. Maps are equal only if
    // their entries are in the same order.
    return kind == other.kind && number == other.number && text == other.text &&
           items == other.items && entries == other.entries && object == other.object &&
           resource == other.resource;
}

}  // namespace kerbside
