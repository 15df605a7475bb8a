/*
 * Splits and joins path text by searching for the last '/' or '.', returning new strings. The
 * extension functions first reduce the path to its file name, so a dot in a folder name is not
 * mistaken for an extension.
 */
#include "engine/device/Path.h"

namespace engine {

std::string Path::Combine(std::string_view first, std::string_view second) {
    if (second.empty()) return std::string(first);
    if (first.empty() || second.front() == '/') return std::string(second);
    std::string result(first);
    if (result.back() != '/') result += '/';
    result += second;
    return result;
}

std::string Path::Combine(std::string_view first, std::string_view second, std::string_view third) {
    // Works left to right, so an absolute third part discards both earlier ones.
    return Combine(Combine(first, second), third);
}

std::string Path::GetFileName(std::string_view path) {
    const auto slash = path.rfind('/');
    // A path ending in '/' gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Path::GetExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return {};
    // Only the last dot counts: "a.tar.gz" gives ".gz".
    return name.substr(dot);
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    std::string name = GetFileName(path);
    const auto dot = name.rfind('.');
    // A trailing dot is removed too, so "name." gives "name", while ".patchIndex" gives "".
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::string Path::GetDirectoryName(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    std::string_view folder = path.substr(0, slash);
    // Repeated separators collapse here: "a//b" is first cut to "a/", then to "a".
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    if (folder.empty()) {
        // "/name" lives in the root; the root itself has no parent.
        return path.find_first_not_of('/') == std::string_view::npos ? std::string()
                                                                     : std::string("/");
    }
    return std::string(folder);
}

} // namespace engine
