#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace kerbside {

/// The run's log. Everything goes to game.log; faults also go to the terminal, and fail tests.
class Log {
public:
    enum class Level { Information, Warning, Error, Fault };
    using Listener = std::function<void(Level, const std::string&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Information, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// For what should never happen: a dead handle, a missing resource, broken content.
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Fault, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(Level level, const std::string& line);

    /// Passes on every later line of this run, for as long as the returned number is not removed.
    static int AddListener(Listener listener);
    static void RemoveListener(int number);
};

}  // namespace kerbside
