/*
 * Sends each line to the run's file, to the terminal if it is a new fault, and then to the
 * listeners. The state is made on first use in a run.
 */
#include "engine/base/Log.h"

#include <array>
#include <map>
#include <optional>

#include "engine/base/Launch.h"
#include "engine/base/PerRun.h"
#include "engine/base/RollingFile.h"
#include "engine/base/Time.h"

namespace kerbside {
namespace {

struct LogState {
    LogState() {
        const auto& folder = Launch::Current().folders.state;
        // Without a state folder no file is kept.
        if (!folder.empty()) file.emplace(folder / "game.log");
    }

    std::optional<RollingFile> file;
    std::map<int, Log::Listener> listeners;
    int lastListener = 0;
    std::string lastFault;
};

}  // namespace

void Log::Write(Level level, const std::string& line) {
    constexpr std::array names{"information", "warning", "error", "fault"};
    LogState& log = PerRun<LogState>();
    if (log.file) {
        log.file->WriteLine(
            fmt::format("{:9.3f} {}: {}", Time::Real(), names[static_cast<size_t>(level)], line));
    }
    // A fault in a frame hook recurs sixty times a second.
    if (level == Level::Fault && line != log.lastFault) {
        // Only a repeat of the latest fault is held back: A, A, B, A prints A, B, A.
        log.lastFault = line;
        std::fputs(fmt::format("fault: {}\n", line).c_str(), stderr);
    }
    // Goes through a copy, as a listener may add or remove listeners; one removed meanwhile still
    // gets this line.
    for (const auto listeners = log.listeners; const auto& [number, listener] : listeners) {
        listener(level, line);
    }
}

int Log::AddListener(Listener listener) {
    LogState& log = PerRun<LogState>();
    log.listeners.emplace(++log.lastListener, std::move(listener));
    return log.lastListener;
}

void Log::RemoveListener(int number) {
    PerRun<LogState>().listeners.erase(number);
}

}  // namespace kerbside
