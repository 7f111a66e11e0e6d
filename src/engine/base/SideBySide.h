#pragma once

#include <cstddef>
#include <functional>

namespace kerbside {

/// The processor cores that this process may run on, which can be fewer than the machine has.
unsigned UsableCores();

/// Calls `work` once for each index below `count`, on as many as `threads` threads at once, the
/// caller's among them, and returns when every call has. Calls must not throw.
void SideBySide(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

}  // namespace kerbside
