#pragma once

#include <cstdint>

namespace engine {

// A seedable stream of random numbers (xoshiro128**) for code that wants its own sequence,
// reproducible from its seed on every platform. Not for secrets: Guid uses the system's source.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) { InitState(seed); }

    void InitState(std::uint32_t seed);

    std::uint32_t NextUInt();
    // In [min, max): max itself never comes; when max <= min the result is min.
    int Range(int min, int max);
    // In [min, max], both ends included (also when min > max).
    float Range(float min, float max);
    // In [0, 1], both ends included.
    float value();

private:
    std::uint32_t state_[4]{};
};

} // namespace engine
