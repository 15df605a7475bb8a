#pragma once

#include "engine/codec/Bytes.h"

#include <string>
#include <string_view>

namespace KPlugin::Security {

// DES-CBC with PKCS #7 padding. Key and IV are the ASCII bytes of their texts: each character
// outside ASCII becomes '?' (one per UTF-16 code unit, as the key texts were first defined).
class DESUtil {
public:
    // Raw ciphertext and plaintext bytes.
    static engine::Bytes Encrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv);
    static engine::Bytes Decrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv);

    // Base64 text of the ciphertext of the text's UTF-8 bytes, and back.
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);

    // With the "DESKey" asset, loaded afresh on each call.
    static engine::Bytes DefaultEncrypt(engine::ByteSpan bytes);
    static engine::Bytes DefaultDecrypt(engine::ByteSpan bytes);
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);

    // The key bytes for a key text, as described above.
    static engine::Bytes AsciiBytes(std::string_view text);
};

} // namespace KPlugin::Security
