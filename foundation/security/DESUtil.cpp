/*
 * Encrypts and decrypts with DES in CBC mode, on raw bytes or on text carried as Base64. The text
 * overloads wrap the byte overloads, which turn key and IV into bytes through AsciiBytes. The
 * Default forms load the key asset once per call, so key and IV come from the same read.
 */
#include "foundation/security/DESUtil.h"

#include "engine/codec/Base64.h"
#include "engine/codec/Des.h"
#include "foundation/security/DESKey.h"

namespace KPlugin::Security {

engine::Bytes DESUtil::AsciiBytes(std::string_view text) {
    engine::Bytes out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // A well-formed sequence is one character; four-byte ones are two UTF-16 units. A
        // stray byte counts as one replaced character.
        std::size_t length = 1;
        // 80 to BF are continuation bytes, and C0, C1 and F5 upward never start valid UTF-8, so
        // these keep length 1.
        if (lead >= 0xC2 && lead < 0xE0)
            length = 2;
        else if (lead >= 0xE0 && lead < 0xF0)
            length = 3;
        else if (lead >= 0xF0 && lead < 0xF5)
            length = 4;
        // The length test comes first, so the loop cannot read past the end of a cut-off sequence.
        bool complete = i + length <= text.size();
        for (std::size_t k = 1; complete && k < length; ++k)
            complete = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!complete) length = 1;
        out.push_back('?');
        if (length == 4) out.push_back('?');
        i += length;
    }
    return out;
}

// Padding is always added: 5 bytes give 8 bytes of ciphertext, and 8 give 16.
engine::Bytes DESUtil::Encrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv) {
    return engine::Des::EncryptCbc(bytes, AsciiBytes(key), AsciiBytes(iv));
}

engine::Bytes DESUtil::Decrypt(engine::ByteSpan bytes, std::string_view key, std::string_view iv) {
    return engine::Des::DecryptCbc(bytes, AsciiBytes(key), AsciiBytes(iv));
}

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return engine::Base64::Encode(Encrypt(engine::AsBytes(text), key, iv));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    // The ByteSpan cast selects the byte overload; without it the call would not state which form
    // is meant.
    return engine::ToText(Decrypt(engine::ByteSpan(engine::Base64::Decode(text)), key, iv));
}

engine::Bytes DESUtil::DefaultEncrypt(engine::ByteSpan bytes) {
    DESKey asset = DESKey::Load(std::string(DESKey::DefaultName));
    return Encrypt(bytes, asset.key, asset.iv);
}

engine::Bytes DESUtil::DefaultDecrypt(engine::ByteSpan bytes) {
    DESKey asset = DESKey::Load(std::string(DESKey::DefaultName));
    return Decrypt(bytes, asset.key, asset.iv);
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
    DESKey asset = DESKey::Load(std::string(DESKey::DefaultName));
    return Encrypt(text, asset.key, asset.iv);
}

std::string DESUtil::DefaultDecrypt(std::string_view text) {
    DESKey asset = DESKey::Load(std::string(DESKey::DefaultName));
    return Decrypt(text, asset.key, asset.iv);
}

} // namespace KPlugin::Security
