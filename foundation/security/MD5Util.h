#pragma once

#include "engine/codec/Bytes.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace KPlugin::Security {

// MD5 digests as 32 lower-case hexadecimal characters.
class MD5Util {
public:
    static std::string GetMD5(std::string_view text);
    static std::string GetMD5(engine::ByteSpan bytes);
    // Reads the file in pieces; std::runtime_error naming the path when it cannot be read.
    static std::string GetMD5ForFile(const std::filesystem::path& path);
    // Ordinal comparison ignoring ASCII letter case, for digests written in either case.
    static bool EqualIgnoreCase(std::string_view a, std::string_view b);
};

} // namespace KPlugin::Security
