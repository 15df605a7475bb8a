#pragma once

// Private to engine/codec: the OpenSSL objects the ciphers and digests share.

#include "engine/codec/Bytes.h"

#include <openssl/types.h>

namespace engine::openssl {

enum class Algorithm { Aes128Cbc, Aes192Cbc, Aes256Cbc, DesCbc };

// Fetched once from a library context of our own that carries the default and the legacy
// provider, so that enabling single DES leaves the process-wide default context untouched.
const EVP_CIPHER* Cipher(Algorithm algorithm);
const EVP_MD* Md5Digest();

// Runs a whole cipher operation. Key and IV sizes are checked by the callers.
Bytes Crypt(Algorithm algorithm, bool encrypt, bool padding, ByteSpan data, ByteSpan key,
            ByteSpan iv);

} // namespace engine::openssl
