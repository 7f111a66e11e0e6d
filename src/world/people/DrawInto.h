#pragma once

#include <vector>

#include "engine/base/Random.h"

namespace kerbside {

/// Moves a random entry to the end of another list, and returns it. None when there is none.
template <class T>
T DrawInto(std::vector<T>& pool, std::vector<T>& drawn) {
    if (pool.empty()) return {};
    const auto chosen = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    drawn.push_back(*chosen);
    pool.erase(chosen);
    return drawn.back();
}

}  // namespace kerbside
