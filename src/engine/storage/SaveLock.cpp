#include "engine/storage/SaveLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kerbside {

SaveLock::~SaveLock() {
    if (descriptor >= 0) close(descriptor);
}

SaveLock::State SaveLock::Take(const std::filesystem::path& file) {
    if (state == State::Held) return state;
    // A lock file that exists can be locked through a descriptor that only reads, which is all a
    // read-only disk allows.
    int opened = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0) opened = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0) {
        error = errno;
        return state = State::Unavailable;
    }
    // Each open file has a lock of its own, so two saves opened by one process exclude each other
    // as two processes do; the lock is not handed on to programs that the game starts.
    int result = 0;
    do result = flock(opened, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0 && errno == EWOULDBLOCK) {
        error = errno;
        close(opened);
        return state = State::HeldElsewhere;
    }
    // Where the disk keeps no locks at all, the save is used without one rather than not at all.
    descriptor = opened;
    return state = State::Held;
}

}  // namespace kerbside
