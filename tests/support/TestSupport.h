#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The repository's root, for tests that read committed assets or golden data.
std::filesystem::path SourceDir();

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace testsupport
