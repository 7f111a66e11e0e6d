#pragma once

#include <cstdint>
#include <iterator>

namespace kerbside {

/// The run's random source. The same seed gives the same draws on every platform.
class Random {
public:
    /// From `low` up to but not including `high`; `low` when the range is empty.
    static int Range(int low, int high);
    /// From `low` to `high`, both included.
    static float Range(float low, float high);

    /// One of a list's items, or an empty item when it has none.
    template <class List>
    static typename List::value_type Pick(const List& list) {
        if (list.empty()) return {};
        return *std::next(list.begin(), Range(0, static_cast<int>(list.size())));
    }

    static void Seed(uint32_t seed);
};

}  // namespace kerbside
