#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// The promotion code's log. Much of what it writes comes from a server, so lines are kept to one
/// line of bounded length, with every concealed text blanked out.
namespace kerbside::PromotDebug {

inline constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
inline constexpr const char* HasDisablePromot = "Has Disable Promot";
inline constexpr const char* HasReachTheEnd = "Has Reach The End";

bool showDebugLog();
void SetDebug(bool on);

/// Keeps a key, a secret or a signature out of all later lines, even where a server echoes it.
void Conceal(const std::string& secret);

std::string AppendTime(std::string_view message);
void Write(bool isError, std::string message);

template <class... Args>
void PrintMessage(fmt::format_string<Args...> format, Args&&... args) {
    Write(false, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Only while debugging is on.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (showDebugLog()) Write(false, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Write(true, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace kerbside::PromotDebug
