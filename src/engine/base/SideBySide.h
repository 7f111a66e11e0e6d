#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace kerbside {

// The work below runs on threads that are kept for the whole run, one for each usable core but the
// caller's. They are made on first use and joined when the program ends.

/// The processor cores that this process may run on, which can be fewer than the machine has.
unsigned UsableCores();

/// Calls `work` once for each index below `count`, on as many as `threads` threads at once, the
/// caller's among them, and returns when every call has. Calls must not throw. A call may itself
/// call this: the caller takes turns with the threads that are free, and waits only for calls
/// that have begun.
void SideBySide(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

/// Work handed to the kept threads, to be waited for later. Waiting for it when no thread has
/// begun it does it on the waiting thread, so that it is never held up behind other work.
class Errand {
public:
    Errand() = default;
    /// `work` must not throw.
    explicit Errand(std::function<void()> work);
    Errand(Errand&& other) noexcept = default;
    /// Lets go of the errand held before, as the destructor does.
    Errand& operator=(Errand&& other) noexcept;
    /// Waits for work that a thread has begun, and drops work that none has.
    ~Errand();

    /// Whether there is work that has not been waited for.
    bool IsPending() const { return state != nullptr; }
    /// Returns once the work is done.
    void Finish();

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace kerbside
