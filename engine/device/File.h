#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and writes. Failures throw IOException naming the path and the reason.
class File {
public:
    static std::string ReadAllText(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

    // Replace the file as a whole (temporary file, flush, rename), so readers never see half a
    // file. New files are readable by the user only, like everything the game keeps. The folder
    // must exist.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    static void WriteAllBytes(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes);

    // True for a regular file (or a link to one), false for folders and missing paths.
    static bool Exists(const std::filesystem::path& path);
    // A missing file is not an error; a folder is.
    static void Delete(const std::filesystem::path& path);
};

} // namespace engine
