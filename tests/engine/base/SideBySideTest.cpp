/*
 * Checks that work shared among threads is done exactly once, that nested calls finish even when
 * the threads are all occupied, and that an errand nobody could pick up is done by its waiter.
 * Atomic counters and flags carry the results between threads. A failure of the nested case would
 * show as a hang rather than a wrong number.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/SideBySide.h"

namespace kerbside {
namespace {

TEST(SideBySide, CallsEachIndexOnceWhateverTheThreads) {
    const unsigned cores = UsableCores();
    // The pairs cover no work at all, a single index, zero threads, more threads than indices, and
    // more threads than cores.
    for (const auto& [count, threads] : std::vector<std::pair<std::size_t, unsigned>>{
             {0, 4}, {1, 4}, {5, 0}, {5, 1}, {3, 8}, {1000, cores}, {1000, 4 * cores}}) {
        std::vector<std::atomic<int>> calls(count);
        SideBySide(count, threads, [&](std::size_t i) { ++calls[i]; });
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(calls[i], 1) << "index " << i << " of " << count << " on " << threads;
        }
    }
}

TEST(SideBySide, CallsNestedOnEveryKeptThreadAllFinish) {
    // Every kept thread is held inside a call that starts more calls, two deep.
    const unsigned cores = UsableCores();
    std::atomic<unsigned> innermost = 0;
    SideBySide(2 * cores, cores, [&](std::size_t) {
        SideBySide(cores, cores,
                   [&](std::size_t) { SideBySide(8, cores, [&](std::size_t) { ++innermost; }); });
    });
    // With 4 cores this is 8 outer calls, times 4, times 8: 256.
    EXPECT_EQ(innermost, 2 * cores * cores * 8);
}

TEST(Errand, IsDoneByItsWaiterWhenEveryKeptThreadIsBusyAndDroppedIfNotWaitedFor) {
    const unsigned kept = UsableCores() - 1;
    std::atomic<unsigned> busy = 0;
    std::atomic<bool> released = false;
    std::vector<Errand> holds;
    // Each hold spins until released is set. Once busy reaches kept, no kept thread is left to
    // take the errand below, so Finish has to run it on this thread.
    for (unsigned i = 0; i < kept; ++i) {
        holds.emplace_back([&] {
            ++busy;
            while (!released) std::this_thread::yield();
        });
    }
    while (busy < kept) std::this_thread::yield();

    std::thread::id doneOn;
    Errand waited([&] { doneOn = std::this_thread::get_id(); });
    waited.Finish();
    EXPECT_EQ(doneOn, std::this_thread::get_id());
    EXPECT_FALSE(waited.IsPending());

    std::atomic<bool> dropped = true;
    {
        const Errand notWaitedFor([&] { dropped = false; });
    }
    // The flag is set before the holds are cleared, because a hold under way ends only once it
    // sees the flag. The dropped errand went out of scope earlier, so a thread freed now must not
    // run it.
    released = true;
    holds.clear();
    EXPECT_TRUE(dropped);
}

}  // namespace
}  // namespace kerbside
