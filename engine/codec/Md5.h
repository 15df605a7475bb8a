#pragma once

#include "engine/codec/Bytes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// MD5 digests, incrementally (for files read in pieces) or in one call. Fit for checking
// transfers and naming things, not for security.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    ~Md5();
    Md5(Md5&&) noexcept;
    Md5& operator=(Md5&&) noexcept;

    void Update(ByteSpan bytes);
    // Ends the digest; the object starts afresh afterwards.
    Digest Final();

    static Digest Hash(ByteSpan bytes);
    // Two lower-case hexadecimal characters per byte, in byte order.
    static std::string ToHex(const Digest& digest);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
