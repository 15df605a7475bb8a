#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier. NewGuid gives a random (version 4) one from the system's secure source.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    static Guid NewGuid();

    // "D" (default): 8-4-4-4-12 lower-case hex digits with hyphens; "N": the 32 digits alone.
    // Other formats throw std::invalid_argument.
    std::string ToString(std::string_view format = "D") const;

    friend bool operator==(const Guid&, const Guid&) = default;
};

} // namespace engine
