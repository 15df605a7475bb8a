#pragma once

#include "engine/codec/Bytes.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace KPlugin::Security {

// AESUtil through whole files; the files hold Base64 text. Missing or unreadable files raise
// std::runtime_error naming the path.
class AESFileUtil {
public:
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                                   std::string_view iv);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                             std::string_view key, std::string_view iv);
    static engine::Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                      std::string_view iv);
    static void WriteAllBytes(const std::filesystem::path& path, engine::ByteSpan bytes,
                              std::string_view key, std::string_view iv);
};

} // namespace KPlugin::Security
