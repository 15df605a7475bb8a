/*
 * Checks key and IV sizes, picks the CBC variant by key length and leaves the ciphering to
 * openssl::Crypt; both directions share the same check.
 */
#include "engine/codec/Aes.h"

#include "engine/codec/OpenSsl.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The IV is tested first, so its message wins when both sizes are wrong. A 24-byte key, for
// example, selects Aes192Cbc; a size without a case falls through to the throw.
openssl::Algorithm Check(ByteSpan key, ByteSpan iv) {
    if (iv.size() != Aes::BlockSize)
        throw std::invalid_argument("AES: the IV must be 16 bytes, not " +
                                    std::to_string(iv.size()));
    switch (key.size()) {
    case 16:
        return openssl::Algorithm::Aes128Cbc;
    case 24:
        return openssl::Algorithm::Aes192Cbc;
    case 32:
        return openssl::Algorithm::Aes256Cbc;
    }
    throw std::invalid_argument("AES: the key must be 16, 24 or 32 bytes, not " +
                                std::to_string(key.size()));
}

} // namespace

Bytes Aes::EncryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv) {
    return openssl::Crypt(Check(key, iv), true, false, data, key, iv);
}

Bytes Aes::DecryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv) {
    return openssl::Crypt(Check(key, iv), false, false, data, key, iv);
}

} // namespace engine
