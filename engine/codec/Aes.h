#pragma once

#include "engine/codec/Bytes.h"

#include <cstddef>

namespace engine {

// AES in CBC mode with 128-, 192- or 256-bit keys (chosen by the key's length). The primitive
// neither adds nor removes padding: callers pad to whole blocks themselves.
class Aes {
public:
    static constexpr std::size_t BlockSize = 16;

    // std::invalid_argument for a key of another length than 16, 24 or 32 bytes or an IV that
    // is not one block; CodecError when the data is not whole blocks.
    static Bytes EncryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv);
    static Bytes DecryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv);
};

} // namespace engine
