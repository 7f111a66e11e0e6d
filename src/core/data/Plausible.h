#pragma once

#include <string>
#include <type_traits>

/// What a record's field accepts from the save, which may have been damaged or edited.
namespace kerbside::plausible {

template <int lowest, int highest, class T>
bool Between(const T& number) {
    return number >= lowest && number <= highest;
}

/// Numbers that are not negative and, if real, not vast; anything else.
template <class T>
bool ByDefault(const T& value) {
    if constexpr (std::is_same_v<T, int>) return value >= 0;
    if constexpr (std::is_same_v<T, float>) return Between<0, 1'000'000>(value);
    return true;
}

// Each says whether there is an asset of that name.
bool Icon(const std::string& name);
bool CarTexture(const std::string& name);
bool SceneTexture(const std::string& name);
bool ShowBus(const std::string& name);

}  // namespace kerbside::plausible
