#pragma once

#include "engine/math/Color.h"

#include <ostream>

namespace engine {

// Readable failures for pixel comparisons.
inline void PrintTo(const Color32& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

} // namespace engine
