/*
 * Gives access by key to one written entry and notes which keys were asked for, so that
 * RejectUnread can blame the leftovers once everything else has been read. Raw does the marking,
 * and the evaluating getters all go through it, whereas Has leaves no mark. The free functions
 * turn values and words into checked counts, directions and axes.
 */
#include "bake/models/Item.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

namespace kerbside::bake {

Item::Item(const Value& written, Scope& scope)
    : scope(scope), written(written), read(written.Entries().size()) {}

const Value& Item::Raw(std::string_view key) {
    static const Value none;
    const auto& entries = written.Entries();
    const auto entry = std::ranges::find(entries, key, &Value::Entry::key);
    if (entry == entries.end()) return none;
    // Positions in `read` match those of the entries, so the written value must not gain or lose
    // keys in the meantime.
    read[entry - entries.begin()] = true;
    return entry->value;
}

Value Item::operator[](std::string_view key) {
    if (!Has(key)) Fail(fmt::format("'{}' is missing", key));
    return scope.Evaluate(Raw(key));
}

Value Item::Get(std::string_view key, Value fallback) {
    return Has(key) ? (*this)[key] : std::move(fallback);
}

int Item::Count(std::string_view key, int fallback, int least) {
    return ReadCount(Get(key, fallback), least);
}

std::string Item::Word(std::string_view key, std::string fallback) {
    return Has(key) ? scope.Word(Raw(key)) : std::move(fallback);
}

void Item::RejectUnread() const {
    for (size_t i = 0; i < read.size(); ++i) {
        const auto& [key, value] = written.Entries()[i];
        if (!read[i]) value.Fail(fmt::format("'{}' means nothing here", key));
    }
}

int ReadCount(const Value& value, int least) {
    constexpr int most = 10000;
    // The small addition lets a computed 2.99999 count as 3, where floor alone would give 2.
    const double count = std::floor(value.AsDouble() + 1e-4);
    if (count < least || count > most) {
        value.Fail(fmt::format("expected a count from {} to {}", least, most));
    }
    return static_cast<int>(count);
}

Vec3 DirectionNamed(const std::string& word, const Value& where) {
    static const std::map<std::string, Vec3> directions = {
        {"right", {1, 0, 0}}, {"left", {-1, 0, 0}},   {"up", {0, 1, 0}},    {"top", {0, 1, 0}},
        {"down", {0, -1, 0}}, {"bottom", {0, -1, 0}}, {"front", {0, 0, 1}}, {"back", {0, 0, -1}},
    };
    if (!directions.contains(word)) where.Fail(fmt::format("unknown direction '{}'", word));
    return directions.at(word);
}

int AxisNamed(const std::string& word, const Value& where) {
    if (word != "x" && word != "y" && word != "z")
        where.Fail(fmt::format("unknown axis '{}'", word));
    return word[0] - 'x';
}

Mat4 FacingFrame(Vec3 direction) {
    // An up vector parallel to `direction` would make the cross product zero, so vertical
    // directions take another. The third column is -direction, which sends -Z to `direction`.
    const Vec3 up = direction.y == 0 ? axis::up : axis::forward;
    return Mat4(glm::mat3(Cross(direction, up), up, -direction));
}

std::vector<Value> OneOrMany(const Value& value) {
    return value.IsList() || value.IsNone() ? value.Items() : std::vector{value};
}

}  // namespace kerbside::bake
