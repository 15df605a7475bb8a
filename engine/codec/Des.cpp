/*
 * DES in CBC mode through openssl::Crypt, with the key and IV sizes checked before either
 * direction runs.
 */
#include "engine/codec/Des.h"

#include "engine/codec/OpenSsl.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Wrong sizes raise std::invalid_argument rather than CodecError, so callers that catch only bad
// data still see them. The key is tested first, so its message wins when both are wrong.
void Check(ByteSpan key, ByteSpan iv) {
    if (key.size() != Des::KeySize)
        throw std::invalid_argument("DES: the key must be 8 bytes, not " +
                                    std::to_string(key.size()));
    if (iv.size() != Des::BlockSize)
        throw std::invalid_argument("DES: the IV must be 8 bytes, not " +
                                    std::to_string(iv.size()));
}

} // namespace

Bytes Des::EncryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv) {
    Check(key, iv);
    return openssl::Crypt(openssl::Algorithm::DesCbc, true, true, data, key, iv);
}

Bytes Des::DecryptCbc(ByteSpan data, ByteSpan key, ByteSpan iv) {
    Check(key, iv);
    return openssl::Crypt(openssl::Algorithm::DesCbc, false, true, data, key, iv);
}

} // namespace engine
