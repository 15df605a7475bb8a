#pragma once

#include <cstdint>

namespace engine {

// The shared random stream of game code, seeded from the system at first use. Main thread
// only; code that needs its own reproducible sequence holds a RandomSource.
class Random {
public:
    // Makes the sequence that follows reproducible.
    static void InitState(int seed);

    // In [min, max): max itself never comes; when max <= min the result is min.
    static int Range(int min, int max);
    // In [min, max], both ends included.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float value();
};

} // namespace engine
