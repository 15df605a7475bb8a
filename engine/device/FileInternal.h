#pragma once

// Shared by the device layer's stores; not part of its public interface.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::detail {

// Replaces `path` as a whole: the bytes go to "<path>.tmp" (mode 0600), are flushed to disk,
// then renamed over `path`, so a crash leaves either the old file or the new one. Throws
// IOException.
void WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size);

// Throws IOException; a missing file reports ENOENT in `error` when it is given instead.
std::string ReadWholeFile(const std::filesystem::path& path, int* error = nullptr);

// Creates the folder (mode 0700) and any missing parents; an existing folder is left as it is.
void CreatePrivateDirectory(const std::filesystem::path& path);

// "<operation> '<path>': <reason of errno>".
[[noreturn]] void ThrowErrno(const char* operation, const std::filesystem::path& path, int error);

} // namespace engine::detail
