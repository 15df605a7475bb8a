/*
 * Checks Base64 against fixed pairs in both directions, and then over each byte value. Decoding is
 * lenient about white space but strict about the rest: the alphabet, complete groups, and padding
 * at the very end. Malformed text must throw a CodecError whose message points at the bad
 * character.
 */
#include "engine/codec/Base64.h"

#include "engine/codec/CodecError.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using engine::Base64;

struct Pair {
    std::string plain;
    std::string encoded;
};

// GoogleTest finds this by argument lookup and shows the encoded text as the parameter, so it has
// to stay in Pair's namespace.
void PrintTo(const Pair& v, std::ostream* os) {
    *os << '"' << v.encoded << '"';
}

class Base64Vectors : public testing::TestWithParam<Pair> {};

TEST_P(Base64Vectors, EncodesAndDecodes) {
    const auto& [plain, encoded] = GetParam();
    EXPECT_EQ(Base64::Encode(engine::AsBytes(plain)), encoded);
    EXPECT_EQ(engine::ToText(Base64::Decode(encoded)), plain);
}

// The plain lengths 0 to 6 go through each padding case twice. The last pair has bytes that need
// the index 63, written as '/'.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         testing::Values(Pair{"", ""}, Pair{"f", "Zg=="}, Pair{"fo", "Zm8="},
                                         Pair{"foo", "Zm9v"}, Pair{"foob", "Zm9vYg=="},
                                         Pair{"fooba", "Zm9vYmE="}, Pair{"foobar", "Zm9vYmFy"},
                                         Pair{"\xff\xfe\xfd", "//79"}));

TEST(Base64, RoundTripsEveryByteValue) {
    engine::Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));
    // Covers each remainder modulo 3, since 255 leaves 0, 256 leaves 1 and 2 leaves 2. Only the
    // length 256 contains the byte 255.
    for (std::size_t length : {0u, 1u, 2u, 3u, 255u, 256u}) {
        engine::Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << length;
    }
}

TEST(Base64, SkipsWhiteSpaceAnywhere) {
    EXPECT_EQ(engine::ToText(Base64::Decode(" Zm9v\r\nYmE\t= \n")), "fooba");
    // White space may even separate the two padding characters.
    EXPECT_EQ(engine::ToText(Base64::Decode("Z g = =")), "f");
    EXPECT_TRUE(Base64::Decode(" \n ").empty());
}

class Base64Rejects : public testing::TestWithParam<std::string> {};

TEST_P(Base64Rejects, MalformedText) {
    EXPECT_THROW(Base64::Decode(GetParam()), engine::CodecError) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, Base64Rejects,
    testing::Values("Zg", "Zm9", "Zm9vY", // incomplete group: padding is required
                    "Zm9v!", "Zm-9", "Zm_9", "Zm9v\xc3\xa9",   // outside the standard alphabet
                    "=Zg=", "Z===", "====",                    // padding too early
                    "Zg=a", "Zg==Zg==", "Zm8=Zm8=", "Zg===")); // data or padding after padding

TEST(Base64, ErrorNamesTheOffendingCharacterAndPosition) {
    try {
        Base64::Decode("Zm9v!");
        // Reached only if Decode did not throw. FAIL records the failure and returns, so the catch
        // below never sees it.
        FAIL();
    } catch (const engine::CodecError& error) {
        // Positions count from 0: the four characters of "Zm9v" come first, so '!' is at 4.
        EXPECT_NE(std::string(error.what()).find("'!' at position 4"), std::string::npos)
            << error.what();
    }
}

} // namespace
