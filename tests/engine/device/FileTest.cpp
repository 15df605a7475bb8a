/*
 * Checks path splitting and joining, whole-file reads and writes, and folder creation, listing and
 * deletion. The path tests work on text alone, while the others use real files below a temporary
 * folder that each test gets afresh. Failures are expected as IOException carrying the path the
 * caller passed and the system's reason.
 */
#include "engine/device/File.h"

#include "engine/device/Directory.h"
#include "engine/device/IOException.h"
#include "engine/device/Path.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using engine::Directory;
using engine::File;
using engine::IOException;
using engine::Path;

namespace {

// One path and the four parts expected from it; an empty text means the part is absent.
struct PathCase {
    const char* path;
    const char* fileName;
    const char* withoutExtension;
    const char* extension;
    const char* directory;
};

TEST(Path, SplitsNamesExtensionsAndFolders) {
    // Only the last dot starts the extension, so "root.tar.gz" gives ".gz". A name such as
    // ".patchIndex" is all extension with nothing before it, and a final dot is dropped without
    // leaving an extension. After a final slash the file name is empty, and the root has no parent
    // folder.
    const PathCase cases[] = {
        {"a/b/c.txt", "c.txt", "c", ".txt", "a/b"},
        {"/root.tar.gz", "root.tar.gz", "root.tar", ".gz", "/"},
        {"language", "language", "language", "", ""},
        {"Update/.patchIndex", ".patchIndex", "", ".patchIndex", "Update"},
        {"dir.d/name.", "name.", "name", "", "dir.d"},
        {"a/b/", "", "", "", "a/b"},
        {"a//b", "b", "b", "", "a"},
        {"/", "", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        // Adds the path to the failure message, as the compared parts alone would not tell which
        // row failed.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Path::GetFileName(c.path), c.fileName);
        EXPECT_EQ(Path::GetFileNameWithoutExtension(c.path), c.withoutExtension);
        EXPECT_EQ(Path::GetExtension(c.path), c.extension);
        EXPECT_EQ(Path::GetDirectoryName(c.path), c.directory);
    }
}

TEST(Path, CombineJoinsOnceAndLetsAnAbsolutePartWin) {
    EXPECT_EQ(Path::Combine("a", "b"), "a/b");
    EXPECT_EQ(Path::Combine("a/", "b"), "a/b");
    // An absolute later part discards what came before it, so a joined path can leave the first
    // folder.
    EXPECT_EQ(Path::Combine("a", "/b"), "/b");
    EXPECT_EQ(Path::Combine("", "b"), "b");
    EXPECT_EQ(Path::Combine("a", ""), "a");
    EXPECT_EQ(Path::Combine("data", "pelago", "session"), "data/pelago/session");
}

class FileTest : public ::testing::Test {
protected:
    std::filesystem::path At(const char* name) const { return temp_.Path() / name; }
    testsupport::TempDir temp_;
};

TEST_F(FileTest, TextAndBytesRoundTripAndReplaceWhole) {
    // Zero bytes in the middle and at the end, together with 0xFF, show up any handling that
    // treats the data as terminated or encoded text.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, '\n', 0};
    File::WriteAllBytes(At("bin"), bytes);
    EXPECT_EQ(File::ReadAllBytes(At("bin")), bytes);

    // The second text is shorter on purpose: overwriting in place without cutting the file would
    // leave the tail of the first.
    File::WriteAllText(At("t.txt"), "a much longer first text\n中文");
    File::WriteAllText(At("t.txt"), "short");
    EXPECT_EQ(File::ReadAllText(At("t.txt")), "short");
    File::WriteAllText(At("empty"), "");
    EXPECT_EQ(File::ReadAllText(At("empty")), "");

    struct stat info {};
    // The finished file must be private to its owner, and no temporary file may remain beside it.
    ASSERT_EQ(::stat(At("t.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(At("t.txt.tmp")));
    EXPECT_TRUE(File::Exists(At("t.txt")));
    // File::Exists answers for files and is false for a folder that exists.
    EXPECT_FALSE(File::Exists(temp_.Path()));

    File::Delete(At("t.txt"));
    File::Delete(At("t.txt")); // already gone: fine
    EXPECT_FALSE(File::Exists(At("t.txt")));
}

TEST_F(FileTest, FailuresNameThePathAndTheReason) {
    // Runs an operation that must throw. The path must match exactly, while the message need only
    // contain the path and the reason, which leaves its wording free.
    auto expectFailure = [](auto operation, const std::string& path, const char* reason) {
        try {
            operation();
            ADD_FAILURE() << "no exception for " << path;
        } catch (const IOException& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    };
    const std::string missing = At("missing").string();
    const std::string inMissing = At("no/such/file").string();
    const std::string folder = temp_.Path().string();
    expectFailure([&] { File::ReadAllText(missing); }, missing, "No such file");
    // Writing does not create missing parent folders, and the error names the requested file, not
    // a temporary one.
    expectFailure([&] { File::WriteAllText(inMissing, "x"); }, inMissing, "No such file");
    expectFailure([&] { File::ReadAllBytes(folder); }, folder, "Is a directory");
    expectFailure([&] { File::Delete(folder); }, folder, "directory");
    // A missing folder is an error here, whereas File::Delete accepts a missing file.
    expectFailure([&] { Directory::Delete(missing); }, missing, "No such file");
    expectFailure([&] { Directory::GetFiles(missing); }, missing, "No such file");
}

TEST_F(FileTest, DirectoriesAreCreatedListedAndDeleted) {
    Directory::CreateDirectory(At("a/b/c"));
    Directory::CreateDirectory(At("a/b/c")); // already there: fine
    EXPECT_TRUE(Directory::Exists(At("a/b/c")));
    for (const char* name : {"a/2.log", "a/1.log", "a/x.txt", "a/10.log"})
        File::WriteAllText(At(name), name);
    // The name matches "*.log", but as a folder it must stay out of the GetFiles results.
    Directory::CreateDirectory(At("a/dir.log"));

    const std::string a = At("a").string();
    // Results are sorted as text, so "10.log" comes before "2.log".
    EXPECT_EQ(Directory::GetFiles(At("a"), "*.log"),
              (std::vector<std::string>{a + "/1.log", a + "/10.log", a + "/2.log"}));
    // The question mark stands for exactly one character, which leaves out "10.log".
    EXPECT_EQ(Directory::GetFiles(At("a"), "?.*"),
              (std::vector<std::string>{a + "/1.log", a + "/2.log", a + "/x.txt"}));
    EXPECT_EQ(Directory::GetFiles(At("a")).size(), 4u);
    // Direct children only: "a/b/c" is not listed.
    EXPECT_EQ(Directory::GetDirectories(At("a")),
              (std::vector<std::string>{a + "/b", a + "/dir.log"}));

    // An existing folder is accepted, but a file in its place is an error.
    EXPECT_THROW(Directory::CreateDirectory(At("a/x.txt")), IOException);
    EXPECT_THROW(Directory::Delete(At("a")), IOException); // not empty
    // Without the second argument only an empty folder can be removed; passing true removes the
    // contents as well.
    Directory::Delete(At("a/dir.log"));
    Directory::Delete(At("a"), true);
    EXPECT_FALSE(Directory::Exists(At("a")));
}

} // namespace
