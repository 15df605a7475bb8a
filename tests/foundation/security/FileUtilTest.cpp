/*
 * Checks that the file forms of the AES and DES helpers write the expected bytes, read them back
 * and throw on missing paths. Each test works in its own temporary folder with the injected keys,
 * and Content and Write go around the helpers to see or plant the raw bytes on disk. Text is
 * stored as Base64, while DES byte files hold raw ciphertext.
 */
#include "KeyFixture.h"
#include "foundation/security/AESFileUtil.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/DESUtil.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <sstream>

namespace {

using KPlugin::Security::AESFileUtil;
using KPlugin::Security::DESFileUtil;

class FileUtilTest : public InjectedKeys {
protected:
    std::filesystem::path File(const char* name) const { return dir_.Path() / name; }

    static std::string Content(const std::filesystem::path& path) {
        // A file that can't be opened reads as empty here, without an error.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    static void Write(const std::filesystem::path& path, std::string_view content) {
        // The temporary stream closes at the end of the statement, so the content is written out
        // before the next read.
        std::ofstream(path, std::ios::binary) << content;
    }

private:
    testsupport::TempDir dir_;
};

TEST_F(FileUtilTest, AesFilesHoldBase64AndRoundTrip) {
    AESFileUtil::WriteAllText(File("a.txt"), "hello", "0123456789abcdef", "abcdef0123456789");
    EXPECT_EQ(Content(File("a.txt")), "LFrp2jltuNyvHDkYL36J9Q==");
    EXPECT_EQ(AESFileUtil::ReadAllText(File("a.txt"), "0123456789abcdef", "abcdef0123456789"),
              "hello");

    // Ends in a non-zero byte, since AES zero padding would not give trailing zeros back.
    engine::Bytes bytes{1, 2, 3, 250};
    AESFileUtil::WriteAllBytes(File("b.bin"), bytes, "0123456789abcdef", "abcdef0123456789");
    EXPECT_EQ(AESFileUtil::ReadAllBytes(File("b.bin"), "0123456789abcdef", "abcdef0123456789"),
              bytes);
}

TEST_F(FileUtilTest, DesFilesRoundTripAndConvertPlainFiles) {
    DESFileUtil::WriteAllText(File("t"), "text", "12345678", "abcdefgh");
    EXPECT_EQ(DESFileUtil::ReadAllText(File("t"), "12345678", "abcdefgh"), "text");

    engine::Bytes bytes{0, 1, 2, 3, 4, 5, 6, 7};
    DESFileUtil::WriteAllBytes(File("b"), bytes, "12345678", "abcdefgh");
    EXPECT_EQ(Content(File("b")).size(), 16u); // raw ciphertext, not Base64
    EXPECT_EQ(DESFileUtil::ReadAllBytes(File("b"), "12345678", "abcdefgh"), bytes);

    Write(File("plain.json"), "{\"a\": 1}\n");
    DESFileUtil::DefaultEncrypt(File("plain.json"), File("config.bytes"));
    EXPECT_EQ(Content(File("config.bytes")),
              KPlugin::Security::DESUtil::DefaultEncrypt(std::string_view("{\"a\": 1}\n")));
    EXPECT_EQ(DESFileUtil::DefaultRead(File("config.bytes")), "{\"a\": 1}\n");
    DESFileUtil::DefaultDecrypt(File("config.bytes"), File("back.json"));
    EXPECT_EQ(Content(File("back.json")), "{\"a\": 1}\n");
}

TEST_F(FileUtilTest, TextReadsSkipAByteOrderMark) {
    // The literal is split because the e after \xBF is a hex digit and would join the escape.
    Write(File("bom"), "\xEF\xBB\xBF"
                       "ejEcumGIUj4=");
    EXPECT_EQ(DESFileUtil::DefaultRead(File("bom")), "hello");
}

TEST_F(FileUtilTest, MissingFilesFail) {
    EXPECT_THROW(DESFileUtil::DefaultRead(File("none")), std::runtime_error);
    EXPECT_THROW(AESFileUtil::ReadAllBytes(File("none"), "0123456789abcdef", "abcdef0123456789"),
                 std::runtime_error);
    EXPECT_THROW(DESFileUtil::DefaultWrite(File("no/such/folder/x"), "x"), std::runtime_error);
    EXPECT_THROW(DESFileUtil::DefaultEncrypt(File("none"), File("target")), std::runtime_error);
    // A missing source must fail without leaving a target file behind.
    EXPECT_FALSE(std::filesystem::exists(File("target")));
}

} // namespace
