#pragma once

#include <cstdint>

namespace kerbside::bake {

/// Random numbers that depend only on the way down to the item that draws them, so that editing one
/// item leaves the others as they were.
class Chance {
public:
    explicit Chance(std::uint64_t seed = 0) : state(seed) {}

    Chance Branch(std::uint64_t number) const { return Chance(Mix(state ^ Mix(number + stride))); }
    unsigned Next() { return static_cast<unsigned>(Mix(state += stride) >> 40); }
    /// Never quite `high`.
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Next()) / (1 << 24);
    }

private:
    static constexpr std::uint64_t stride = 0x9E3779B97F4A7C15;

    static std::uint64_t Mix(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

}  // namespace kerbside::bake
