/*
 * Draws a random float between the range's two bounds.
 */
#include "foundation/util/RangeFloat.h"

#include "engine/device/Random.h"

namespace ZeltUtility {

float RangeFloat::Random() const {
    return engine::Random::Range(min, max);
}

} // namespace ZeltUtility
