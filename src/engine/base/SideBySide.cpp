#include "engine/base/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <sched.h>

namespace kerbside {

unsigned UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
    return std::max(1u, std::thread::hardware_concurrency());
}

void SideBySide(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i; (i = next++) < count;) work(i);
    };
    std::vector<std::jthread> helpers(std::min<std::size_t>(std::max(threads, 1u), count) - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(takeTurns);
    takeTurns();
}

}  // namespace kerbside
