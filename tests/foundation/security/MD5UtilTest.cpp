/*
 * Checks MD5 digests of text, bytes and files against each other and one known value, and the
 * digest comparison that ignores letter case.
 */
#include "foundation/security/MD5Util.h"

#include "tests/support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using KPlugin::Security::MD5Util;

TEST(MD5Util, DigestsTextBytesAndFiles) {
    EXPECT_EQ(MD5Util::GetMD5("startGameNum"), "09e13c47dcf4b561eaf38effcbda8cb0");
    EXPECT_EQ(MD5Util::GetMD5(engine::AsBytes("startGameNum")), MD5Util::GetMD5("startGameNum"));

    // Larger than one read so the file is hashed in several pieces.
    std::string content;
    // Gives 208,890 bytes: 6 fixed characters per line plus 88,890 digits.
    for (int i = 0; i < 20000; ++i)
        content += "line " + std::to_string(i) + '\n';
    testsupport::TempDir dir;
    // Binary mode keeps the newlines as they are in content; the stream closes here, before the
    // file is hashed.
    std::ofstream(dir.Path() / "f", std::ios::binary) << content;
    EXPECT_EQ(MD5Util::GetMD5ForFile(dir.Path() / "f"), MD5Util::GetMD5(content));
    EXPECT_THROW(MD5Util::GetMD5ForFile(dir.Path() / "missing"), std::runtime_error);
}

TEST(MD5Util, EqualIgnoreCase) {
    std::string digest = MD5Util::GetMD5("startGameNum");
    EXPECT_TRUE(MD5Util::EqualIgnoreCase(digest, "09E13C47DCF4B561EAF38EFFCBDA8CB0"));
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("", ""));
    // 32 characters against 31.
    EXPECT_FALSE(MD5Util::EqualIgnoreCase(digest, digest.substr(1)));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("0a", "0b"));
}

} // namespace
