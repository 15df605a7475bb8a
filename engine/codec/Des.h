#pragma once

#include "engine/codec/Bytes.h"

#include <cstddef>

namespace engine {

// Single DES in CBC mode with PKCS #7 padding. Kept for data formats that still use it; it is
// not a protection worth the name.
class Des {
public:
    static constexpr std::size_t BlockSize = 8;
    static constexpr std::size_t KeySize = 8;

    // Always adds padding, so whole-block input grows by one block.
    static Bytes EncryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv);

    // CodecError when the data is not whole blocks or its padding is invalid.
    static Bytes DecryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv);
};

} // namespace engine
