/*
 * Forwards every call to one generator, seeded on first use. All callers draw from the same
 * stream, so an extra draw anywhere shifts the values that follow.
 */
#include "engine/device/Random.h"

#include "engine/device/RandomSource.h"

#include <random>

namespace engine {

namespace {

RandomSource& Shared() {
    static RandomSource source(std::random_device{}());
    return source;
}

} // namespace

void Random::InitState(int seed) {
    // Negative seeds wrap: -1 becomes 4294967295.
    Shared().InitState(static_cast<std::uint32_t>(seed));
}
int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::value() {
    return Shared().value();
}

} // namespace engine
