#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A file or folder operation that failed; the message names the operation, the path and the
// system's reason.
class IOException : public std::runtime_error {
public:
    IOException(const std::string& what, std::string path)
        : std::runtime_error(what), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace engine
