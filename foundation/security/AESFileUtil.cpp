/*
 * Joins the whole-file helpers of Files with AESUtil, so that content is encrypted on writing and
 * decrypted on reading under the caller's key and IV.
 */
#include "foundation/security/AESFileUtil.h"

#include "foundation/security/AESUtil.h"
#include "foundation/security/Files.h"

namespace KPlugin::Security {

std::string AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
    // The string_view cast selects the text overload; the temporary it views lives until the full
    // expression ends, after Decrypt has returned.
    return AESUtil::Decrypt(std::string_view(Files::ReadAllText(path)), key, iv);
}

void AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text,
                               std::string_view key, std::string_view iv) {
    Files::WriteAll(path, engine::AsBytes(AESUtil::Encrypt(text, key, iv)));
}

engine::Bytes AESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                        std::string_view iv) {
    std::string content = Files::ReadAll(path);
    return AESUtil::Decrypt(engine::AsBytes(content), key, iv);
}

void AESFileUtil::WriteAllBytes(const std::filesystem::path& path, engine::ByteSpan bytes,
                                std::string_view key, std::string_view iv) {
    // Encryption finishes before WriteAll opens the file, so if it throws, the old content stays
    // in place.
    Files::WriteAll(path, AESUtil::Encrypt(bytes, key, iv));
}

} // namespace KPlugin::Security
