#pragma once

#include "engine/codec/Bytes.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace KPlugin::Security {

// DESUtil through whole files. Text forms hold Base64 text, byte forms raw ciphertext. Missing
// or unreadable files raise std::runtime_error naming the path.
class DESFileUtil {
public:
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                                   std::string_view iv);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                             std::string_view key, std::string_view iv);
    static engine::Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                      std::string_view iv);
    static void WriteAllBytes(const std::filesystem::path& path, engine::ByteSpan bytes,
                              std::string_view key, std::string_view iv);

    // Text forms with the "DESKey" asset.
    static std::string DefaultRead(const std::filesystem::path& path);
    static void DefaultWrite(const std::filesystem::path& path, std::string_view text);

    // Turn a plain text file into its encrypted form at `target`, and back.
    static void DefaultEncrypt(const std::filesystem::path& path,
                               const std::filesystem::path& target);
    static void DefaultDecrypt(const std::filesystem::path& path,
                               const std::filesystem::path& target);
};

} // namespace KPlugin::Security
