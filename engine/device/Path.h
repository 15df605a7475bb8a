#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text operations on '/'-separated paths; nothing here touches the disk. The extension rules are
// those game code expects: the extension starts at the last '.' of the file name and includes
// it, so ".patchIndex" is all extension and "name." has none.
class Path {
public:
    // An absolute `second` replaces `first`; an empty part is skipped.
    static std::string Combine(std::string_view first, std::string_view second);
    static std::string Combine(std::string_view first, std::string_view second,
                               std::string_view third);

    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    static std::string GetExtension(std::string_view path);
    // The folder part without a trailing '/'; "" when the path has no folder or is the root.
    static std::string GetDirectoryName(std::string_view path);
};

} // namespace engine
