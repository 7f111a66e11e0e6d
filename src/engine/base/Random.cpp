/*
 * Draws each number from the run's one generator, which starts from the launch seed.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Launch.h"
#include "engine/base/PerRun.h"

namespace kerbside {
namespace {

struct Source {
    std::mt19937 generator{Launch::Current().seed};
};

}  // namespace

// The standard distributions are not used, because they differ between libraries.
int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    // Keeps the upper half of a 64-bit product: for 0 to 6, a draw of 3000000000 gives
    // 18000000000, which shifted by 32 bits is 4.
    return static_cast<int>(low + static_cast<int64_t>(PerRun<Source>().generator() * count >> 32));
}

float Random::Range(float low, float high) {
    // A float holds whole numbers up to 2^24 exactly; the extra step below lets `high` come up.
    constexpr int steps = 1 << 24;
    return low + (high - low) * (static_cast<float>(Range(0, steps + 1)) / steps);
}

void Random::Seed(uint32_t seed) {
    PerRun<Source>().generator.seed(seed);
}

}  // namespace kerbside
