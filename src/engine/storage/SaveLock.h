#pragma once

#include <filesystem>

namespace kerbside {

/// One copy of the game at a time owns the save. The lock is the operating system's, on a file
/// beside the save, so it goes with the process however the process ends.
class SaveLock {
public:
    enum class State {
        Held,
        HeldElsewhere,  ///< Another copy of the game owns the save.
        Unavailable,    ///< The lock file can be neither made nor opened, as on a read-only disk.
    };

    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    /// Tries once, without waiting; does nothing while the lock is held.
    State Take(const std::filesystem::path& file);
    State Current() const { return state; }
    /// Why the lock was last unavailable, as an errno.
    int Error() const { return error; }

private:
    int descriptor = -1;
    State state = State::Unavailable;
    int error = 0;
};

}  // namespace kerbside
