/*
 * Locates the source tree and manages temporary folders for tests.
 */
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

namespace testsupport {

std::filesystem::path SourceDir() {
    // An empty variable counts as unset and falls back to the compiled-in path.
    if (const char* dir = std::getenv("BLOCKS_SOURCE_DIR"); dir && *dir) return dir;
    return BLOCKS_SOURCE_DIR;
}

TempDir::TempDir() {
    std::random_device device;
    std::mt19937_64 random(device());
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("blocks-test-" + std::to_string(random()));
        std::error_code error;
        // False without an error when the folder already exists, so a name collision leads to
        // another try, not a shared folder.
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
}

} // namespace testsupport
