#pragma once

// Private to foundation/security: whole-file reads and writes that fail loudly.

#include "engine/codec/Bytes.h"

#include <filesystem>
#include <string>

namespace KPlugin::Security::Files {

std::string ReadAll(const std::filesystem::path& path);
// Text reads drop a leading UTF-8 byte-order mark, as text editors like to add one.
std::string ReadAllText(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, engine::ByteSpan bytes);

} // namespace KPlugin::Security::Files
