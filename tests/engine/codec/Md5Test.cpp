/*
 * Compares MD5 digests, as lower-case hex, with published ones, first in a single call and then
 * piece by piece. The second test shows that one Md5 object can be used again after Final.
 */
#include "engine/codec/Md5.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Md5Vector {
    std::string text;
    std::string hex;
};

void PrintTo(const Md5Vector& v, std::ostream* os) {
    *os << '"' << v.text << '"';
}

class Md5Vectors : public testing::TestWithParam<Md5Vector> {};

TEST_P(Md5Vectors, MatchesRfc1321) {
    EXPECT_EQ(engine::Md5::ToHex(engine::Md5::Hash(engine::AsBytes(GetParam().text))),
              GetParam().hex);
}

// The last text has 80 bytes, more than one 64-byte MD5 block, so the hash must carry its state
// from block to block.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321, Md5Vectors,
    testing::Values(Md5Vector{"", "d41d8cd98f00b204e9800998ecf8427e"},
                    Md5Vector{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                    Md5Vector{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                    Md5Vector{"12345678901234567890123456789012345678901234567890123456789012345"
                              "678901234567890",
                              "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(Md5, PiecesGiveTheSameDigestAndFinalStartsAfresh) {
    engine::Md5 md5;
    md5.Update(engine::AsBytes("message "));
    // An empty piece must not change the digest.
    md5.Update({});
    md5.Update(engine::AsBytes("digest"));
    EXPECT_EQ(md5.Final(), engine::Md5::Hash(engine::AsBytes("message digest")));
    // Matches the plain digest of "abc" only if Final has cleared what came before.
    md5.Update(engine::AsBytes("abc"));
    EXPECT_EQ(engine::Md5::ToHex(md5.Final()), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
