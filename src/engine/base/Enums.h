#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// The names of an `enum class`'s members, read from the compiler so that no second list is needed.
// Members must have values from 0 to 39.
namespace kerbside {

namespace detail {

inline constexpr int enumLimit = 40;

template <auto member>
constexpr std::string_view MemberName() {
    // The signature holds "member = Enum::Name", or "member = (Enum)7" where there is no name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("member = ") + 9);
    text = text.substr(0, text.find_first_of(";]"));
    return text[text.find_last_not_of("0123456789")] == ')' ? std::string_view()
                                                            : text.substr(text.rfind(':') + 1);
}

template <class E, int... values>
constexpr auto MemberNames(std::integer_sequence<int, values...>) {
    return std::array{MemberName<static_cast<E>(values)>()...};
}

}  // namespace detail

/// Indexed by value; empty where no member has that value.
template <class E>
std::span<const std::string_view> EnumNames() {
    static constexpr auto names =
        detail::MemberNames<E>(std::make_integer_sequence<int, detail::enumLimit>());
    return names;
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view();
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>().size() && !name.empty(); ++i) {
        if (EnumNames<E>()[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace kerbside
