#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Folder operations. Failures throw IOException naming the path and the reason.
class Directory {
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates missing parents too; an existing folder is fine, an existing file is an error.
    static void CreateDirectory(const std::filesystem::path& path);
    // A missing folder is an error; without `recursive` so is a folder that is not empty.
    static void Delete(const std::filesystem::path& path, bool recursive = false);

    // Paths (the folder joined with each name) of the entries whose name matches `pattern`
    // ('*' any run of characters, '?' one character), sorted by name.
    static std::vector<std::string> GetFiles(const std::filesystem::path& path,
                                             std::string_view pattern = "*");
    static std::vector<std::string> GetDirectories(const std::filesystem::path& path,
                                                   std::string_view pattern = "*");
};

} // namespace engine
