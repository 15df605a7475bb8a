#pragma once

#include "engine/codec/Bytes.h"

#include <string>
#include <string_view>

namespace engine {

// RFC 4648 Base64, standard alphabet, '=' padding.
class Base64 {
public:
    static std::string Encode(ByteSpan bytes);

    // White space is skipped anywhere; padding is required, so the remaining characters must
    // come in groups of four. Any other character, misplaced '=' or an incomplete group raises
    // CodecError.
    static Bytes Decode(std::string_view text);
};

} // namespace engine
