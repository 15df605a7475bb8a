/*
 * Encrypts and decrypts whole files by joining Files with DESUtil, either under a given key and IV
 * or with the default key asset. The last two methods convert one file into another by chaining
 * the default read and write.
 */
#include "foundation/security/DESFileUtil.h"

#include "foundation/security/DESUtil.h"
#include "foundation/security/Files.h"

namespace KPlugin::Security {

std::string DESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
    return DESUtil::Decrypt(std::string_view(Files::ReadAllText(path)), key, iv);
}

void DESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text,
                               std::string_view key, std::string_view iv) {
    Files::WriteAll(path, engine::AsBytes(DESUtil::Encrypt(text, key, iv)));
}

engine::Bytes DESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                        std::string_view iv) {
    // Reads without byte-order-mark removal, because raw ciphertext may happen to begin with the
    // bytes EF BB BF and must stay complete.
    std::string content = Files::ReadAll(path);
    return DESUtil::Decrypt(engine::AsBytes(content), key, iv);
}

void DESFileUtil::WriteAllBytes(const std::filesystem::path& path, engine::ByteSpan bytes,
                                std::string_view key, std::string_view iv) {
    Files::WriteAll(path, DESUtil::Encrypt(bytes, key, iv));
}

std::string DESFileUtil::DefaultRead(const std::filesystem::path& path) {
    return DESUtil::DefaultDecrypt(std::string_view(Files::ReadAllText(path)));
}

void DESFileUtil::DefaultWrite(const std::filesystem::path& path, std::string_view text) {
    Files::WriteAll(path, engine::AsBytes(DESUtil::DefaultEncrypt(text)));
}

void DESFileUtil::DefaultEncrypt(const std::filesystem::path& path,
                                 const std::filesystem::path& target) {
    // The plain file is read as text, so a leading byte-order mark is dropped and does not return
    // after decryption.
    DefaultWrite(target, Files::ReadAllText(path));
}

void DESFileUtil::DefaultDecrypt(const std::filesystem::path& path,
                                 const std::filesystem::path& target) {
    // DefaultRead has finished before WriteAll truncates the target, so both paths may name the
    // same file, and a failed decryption leaves the target unchanged.
    Files::WriteAll(target, engine::AsBytes(DefaultRead(path)));
}

} // namespace KPlugin::Security
