/*
 * Encrypts to Base64 text and decrypts from it with AES in CBC mode. Two local helpers do the
 * work, and the public overloads only convert between text and bytes around them. The Default
 * forms first fetch key and IV from the key asset.
 */
#include "foundation/security/AESUtil.h"

#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/CodecError.h"
#include "foundation/security/AESKey.h"

namespace KPlugin::Security {
namespace {

std::string EncryptToBase64(engine::ByteSpan plain, std::string_view key, std::string_view iv) {
    engine::Bytes padded(plain.begin(), plain.end());
    // Rounds up to whole 16-byte blocks, and resize fills with zeros: 5 bytes become 16, 17 become
    // 32, while 16 stay 16 and 0 stay 0.
    padded.resize((plain.size() + engine::Aes::BlockSize - 1) / engine::Aes::BlockSize *
                  engine::Aes::BlockSize);
    return engine::Base64::Encode(
        engine::Aes::EncryptCbc(padded, engine::AsBytes(key), engine::AsBytes(iv)));
}

engine::Bytes DecryptFromBase64(std::string_view text, std::string_view key, std::string_view iv) {
    engine::Bytes plain = engine::Aes::DecryptCbc(engine::Base64::Decode(text),
                                                  engine::AsBytes(key), engine::AsBytes(iv));
    // The padding length is not stored, so the zeros themselves mark it: "ab" was padded with 14
    // of them and comes back as 2 bytes.
    while (!plain.empty() && plain.back() == 0)
        plain.pop_back();
    if (plain.empty()) throw engine::CodecError("AES: the decrypted data is empty");
    return plain;
}

} // namespace

engine::Bytes AESUtil::Encrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv) {
    return engine::ToBytes(EncryptToBase64(bytes, key, iv));
}

std::string AESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return EncryptToBase64(engine::AsBytes(text), key, iv);
}

std::string AESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return engine::ToText(DecryptFromBase64(text, key, iv));
}

// The bytes are Base64 text, not raw ciphertext, matching what the byte form of Encrypt returns.
engine::Bytes AESUtil::Decrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv) {
    return DecryptFromBase64(engine::ToText(bytes), key, iv);
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
    AESKey asset = AESKey::Load(std::string(AESKey::DefaultName));
    return Encrypt(text, asset.key, asset.iv);
}

std::string AESUtil::DefaultDecrypt(std::string_view text) {
    AESKey asset = AESKey::Load(std::string(AESKey::DefaultName));
    return Decrypt(text, asset.key, asset.iv);
}

} // namespace KPlugin::Security
