#pragma once

namespace ZeltUtility {

// A range of floats, [min, max] for drawing and [min, max) for testing.
class RangeFloat {
public:
    float min = 0.0f;
    float max = 1.0f;

    RangeFloat() = default;
    RangeFloat(float min, float max) : min(min), max(max) {}

    // Uniform from the game's shared random stream, both ends included.
    float Random() const;
    bool InsideRange(float value) const { return min <= value && value < max; }
};

} // namespace ZeltUtility
