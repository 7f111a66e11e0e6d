#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

/// What a record's field takes of a value from the save, which may have been damaged or edited: the
/// value, brought within the field's range, or none for what the game could never have written.
namespace kerbside::plausible {

template <int lowest, int highest, class T>
std::optional<T> Between(const T& number) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(number)) return std::nullopt;
    }
    return std::clamp<T>(number, lowest, highest);
}

/// Numbers that are not negative and, if real, not vast; anything else as it is.
template <class T>
std::optional<T> ByDefault(const T& value) {
    if constexpr (std::is_same_v<T, int>) {
        return std::max(value, 0);
    } else if constexpr (std::is_same_v<T, float>) {
        return Between<0, 1'000'000>(value);
    } else {
        return value;
    }
}

/// A name that `exists` knows.
template <bool (*exists)(const std::string&)>
std::optional<std::string> Named(const std::string& name) {
    return exists(name) ? std::optional(name) : std::nullopt;
}

// Each says whether there is an asset of that name.
bool Icon(const std::string& name);
bool CarTexture(const std::string& name);
bool SceneTexture(const std::string& name);
bool ShowBus(const std::string& name);

}  // namespace kerbside::plausible
