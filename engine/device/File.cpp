/*
 * Wraps the detail helpers for whole-file access: reads gather the file into a string, and writes
 * go through the temporary-file-and-rename path, so text and bytes share the same guarantees.
 */
#include "engine/device/File.h"

#include "engine/device/FileInternal.h"

#include <cerrno>
#include <unistd.h>

namespace engine {

std::string File::ReadAllText(const std::filesystem::path& path) {
    return detail::ReadWholeFile(path);
}

// The bytes are read into a string first and then copied, so both buffers exist briefly.
std::vector<std::uint8_t> File::ReadAllBytes(const std::filesystem::path& path) {
    const std::string content = detail::ReadWholeFile(path);
    return std::vector<std::uint8_t>(content.begin(), content.end());
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    detail::WriteFileAtomically(path, text.data(), text.size());
}

void File::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    detail::WriteFileAtomically(path, bytes.data(), bytes.size());
}

bool File::Exists(const std::filesystem::path& path) {
    // With an error code the query reports failure as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

void File::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        detail::ThrowErrno("cannot delete file", path, errno);
}

} // namespace engine
