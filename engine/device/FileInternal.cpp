/*
 * Reads and writes whole files with POSIX calls and creates private folders, turning errno values
 * into IOException. A write passes through a fixed order: fill the temporary file, sync it, close
 * it, rename it, then sync the folder. Syncing before the rename matters, since otherwise the new
 * name could survive a crash without its data.
 */
#include "engine/device/FileInternal.h"

#include "engine/device/IOException.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine::detail {

namespace {

// Sole owner of a descriptor, closing it on every exit, exceptions included. Copying is deleted
// because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closing can report a late write error, so the writer checks it.
    int Close() {
        const int result = ::close(fd_);
        // Cleared even when close fails, so the destructor does not close a number that may
        // already belong to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void SyncFolderOf(const std::filesystem::path& path) {
    // Makes the rename itself durable; a file system that cannot sync folders still has the
    // data, so failures are ignored.
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent, which means the current folder.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void ThrowErrno(const char* operation, const std::filesystem::path& path, int error) {
    throw IOException(std::string(operation) + " '" + path.string() + "': " + std::strerror(error),
                      path.string());
}

void WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size) {
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::filesystem::path temp = path;
    temp += ".tmp";
    // O_NOFOLLOW makes the open fail if the temporary name is a symbolic link.
    FileDescriptor file(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (file.get() < 0) ThrowErrno("cannot write file", path, errno);

    // Takes the error by value because close and unlink may overwrite errno. It always ends in a
    // throw, so callers need no return after it.
    auto fail = [&](int error) {
        file.Close();
        ::unlink(temp.c_str());
        ThrowErrno("cannot write file", path, error);
    };
    // A temporary file left by an earlier crash keeps its old mode through O_TRUNC.
    if (::fchmod(file.get(), 0600) != 0) fail(errno);
    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size) {
        // A write may accept fewer bytes than asked, so each pass continues from the first
        // unwritten byte.
        const ssize_t n = ::write(file.get(), bytes + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(file.get()) != 0) fail(errno);
    if (file.Close() != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowErrno("cannot write file", path, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowErrno("cannot write file", path, error);
    }
    SyncFolderOf(path);
}

std::string ReadWholeFile(const std::filesystem::path& path, int* error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        // Only a missing file is reported through the pointer; other failures throw even when it
        // is given.
        if (error && errno == ENOENT) {
            *error = ENOENT;
            return {};
        }
        ThrowErrno("cannot read file", path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && S_ISDIR(info.st_mode))
        ThrowErrno("cannot read file", path, EISDIR);
    std::string content;
    // The size is just a hint to avoid regrowth; the loop reads until end of file whatever it
    // says.
    if (info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read file", path, errno);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    if (error) *error = 0;
    return content;
}

void CreatePrivateDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
        if (ec) ThrowErrno("cannot create folder", parent, ec.value());
    }
    // EEXIST is tolerated because something else may create the folder after the first check; the
    // test below then rejects a non-folder.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        ThrowErrno("cannot create folder", path, errno);
    if (!std::filesystem::is_directory(path, ec)) ThrowErrno("cannot create folder", path, ENOTDIR);
}

} // namespace engine::detail
