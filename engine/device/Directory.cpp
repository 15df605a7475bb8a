/*
 * Lists, creates and deletes folders through the std::filesystem calls that return error codes,
 * and hands failures to detail::ThrowErrno. GetFiles and GetDirectories share one listing routine
 * and differ only in the entry type they keep. A listing covers the folder itself, not its
 * subfolders.
 */
#include "engine/device/Directory.h"

#include "engine/device/FileInternal.h"

#include <algorithm>
#include <cerrno>

namespace engine {

namespace {

bool Matches(std::string_view pattern, std::string_view name) {
    // Greedy match with one backtrack point per '*', linear in practice.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Lets the last star take one more character and retries the pattern after it. With
            // "*.txt" and "a.b.txt", the first dot matches but 'b' fails, so the star grows to
            // "a.b" and the rest fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, so "a*" accepts "a"; any other leftover character rejects
    // the name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

template <typename Keep>
std::vector<std::string> List(const std::filesystem::path& path, std::string_view pattern,
                              Keep keep) {
    std::error_code ec;
    std::filesystem::directory_iterator it(path, ec);
    if (ec) detail::ThrowErrno("cannot list folder", path, ec.value());
    std::vector<std::string> result;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // A failed increment also turns the iterator into the end iterator, so the check after the
        // loop is what reports the error.
        if (ec) break;
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // The type query has its own error code, so an entry whose type can't be read is left out
        // without ending the listing.
        if (keep(*it, typeError) && Matches(pattern, name)) result.push_back(it->path().string());
    }
    if (ec) detail::ThrowErrno("cannot list folder", path, ec.value());
    // Directory iteration order is unspecified; sorting makes results repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

bool Directory::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

void Directory::CreateDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) detail::ThrowErrno("cannot create folder", path, ec.value());
    if (!std::filesystem::is_directory(path, ec))
        detail::ThrowErrno("cannot create folder", path, EEXIST);
}

void Directory::Delete(const std::filesystem::path& path, bool recursive) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (!std::filesystem::exists(status)) detail::ThrowErrno("cannot delete folder", path, ENOENT);
    // A link to a folder is not followed: deleting through it would empty the target.
    if (!std::filesystem::is_directory(status))
        detail::ThrowErrno("cannot delete folder", path, ENOTDIR);
    // Without recursive, remove fails on a folder that still has entries, and that error is
    // reported below.
    if (recursive)
        std::filesystem::remove_all(path, ec);
    else
        std::filesystem::remove(path, ec);
    if (ec) detail::ThrowErrno("cannot delete folder", path, ec.value());
}

std::vector<std::string> Directory::GetFiles(const std::filesystem::path& path,
                                             std::string_view pattern) {
    return List(path, pattern,
                [](const std::filesystem::directory_entry& entry, std::error_code& ec) {
                    return entry.is_regular_file(ec);
                });
}

std::vector<std::string> Directory::GetDirectories(const std::filesystem::path& path,
                                                   std::string_view pattern) {
    return List(path, pattern,
                [](const std::filesystem::directory_entry& entry, std::error_code& ec) {
                    return entry.is_directory(ec);
                });
}

} // namespace engine
