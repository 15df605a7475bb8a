#pragma once

#include "engine/codec/Bytes.h"

#include <string>
#include <string_view>

namespace KPlugin::Security {

// AES-CBC with zero padding and Base64 text. Key and IV are the UTF-8 bytes of their texts.
// Zero padding cannot tell a wrong key from the right one: decrypting with another key yields
// other bytes, not an error.
class AESUtil {
public:
    // The UTF-8 bytes of the Base64 text of the ciphertext. Input is padded with zero bytes to
    // whole blocks (nothing is added when it already is); empty input gives empty output.
    static engine::Bytes Encrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv);
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);

    // Decodes the Base64 text, decrypts and drops every trailing zero byte, so a plaintext that
    // itself ended in zero bytes loses them. engine::CodecError for text that is not Base64,
    // ciphertext that is not whole blocks, or a result that is empty or only zero bytes.
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
    static engine::Bytes Decrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv);

    // With the "AESKey" asset, loaded afresh on each call.
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
};

} // namespace KPlugin::Security
