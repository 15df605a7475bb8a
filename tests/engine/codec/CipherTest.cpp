/*
 * Runs AES and DES in CBC mode against known ciphertexts and then feeds both with bad input. The
 * two differ in padding: AES takes whole blocks only and maps empty data to empty data, while DES
 * adds padding itself, so its output is always longer than its input. Both split their errors the
 * same way. A wrong key or IV size throws std::invalid_argument, and data that does not fit throws
 * CodecError.
 */
#include "engine/codec/Aes.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/Des.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace {

using engine::Bytes;

// Turns two digits at a time into a byte, so "0f10" gives 15 and 16. An odd last digit is dropped
// silently, and a pair that does not start with a hex digit can make std::stoi throw.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Key, plain text and cipher text are hex strings. The key's length picks the AES variant: 32, 48
// or 64 digits for 16, 24 or 32 bytes.
struct AesVector {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores,
    // and must be unique in the list.
    const char* name;
    std::string key;
    std::string plain;
    std::string cipher;
};

void PrintTo(const AesVector& v, std::ostream* os) {
    *os << v.name;
}

class AesCbc : public testing::TestWithParam<AesVector> {};

// NIST SP 800-38A, CBC examples; IV 000102...0f.
const Bytes kNistIv = Hex("000102030405060708090a0b0c0d0e0f");

TEST_P(AesCbc, MatchesPublishedVectorsBothWays) {
    const auto& v = GetParam();
    EXPECT_EQ(engine::Aes::EncryptCbc(Hex(v.plain), Hex(v.key), kNistIv), Hex(v.cipher));
    EXPECT_EQ(engine::Aes::DecryptCbc(Hex(v.cipher), Hex(v.key), kNistIv), Hex(v.plain));
}

// The first vector has two blocks, so it also checks the chaining: the second block is mixed with
// the first block's cipher text and not with the IV.
INSTANTIATE_TEST_SUITE_P(
    Nist, AesCbc,
    testing::Values(
        AesVector{"Aes128TwoBlocks", "2b7e151628aed2a6abf7158809cf4f3c",
                  "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
                  "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        AesVector{"Aes192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
                  "6bc1bee22e409f96e93d7e117393172a", "4f021db243bc633d7178183a9fa071e8"},
        AesVector{"Aes256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                  "6bc1bee22e409f96e93d7e117393172a", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AesCbc, EmptyDataGivesEmptyResult) {
    Bytes key(16, 1), iv(16, 2);
    EXPECT_TRUE(engine::Aes::EncryptCbc({}, key, iv).empty());
    EXPECT_TRUE(engine::Aes::DecryptCbc({}, key, iv).empty());
}

TEST(AesCbc, RejectsBadSizes) {
    Bytes block(16, 0), iv(16, 0);
    // None of these is 16, 24 or 32; most sit one byte beside a valid size or at zero.
    for (std::size_t keySize : {0u, 8u, 15u, 17u, 31u, 33u}) {
        Bytes key(keySize, 7);
        EXPECT_THROW(engine::Aes::EncryptCbc(block, key, iv), std::invalid_argument) << keySize;
    }
    EXPECT_THROW(engine::Aes::EncryptCbc(block, Bytes(16, 1), Bytes(15, 0)), std::invalid_argument);
    // The primitive does not pad: partial blocks are the caller's fault in either direction.
    EXPECT_THROW(engine::Aes::EncryptCbc(Bytes(15, 0), Bytes(16, 1), iv), engine::CodecError);
    EXPECT_THROW(engine::Aes::DecryptCbc(Bytes(17, 0), Bytes(16, 1), iv), engine::CodecError);
}

// DES needs exactly 8 bytes for the key and 8 for the IV.
const Bytes kDesKey = engine::ToBytes("12345678");
const Bytes kDesIv = engine::ToBytes("abcdefgh");

TEST(DesCbc, MatchesReferenceAndAddsAWholePaddingBlock) {
    EXPECT_EQ(engine::Des::EncryptCbc(engine::AsBytes("hello"), kDesKey, kDesIv),
              Hex("7a311cba6188523e"));
    // The 5 bytes of "hello" fit into one block with their padding. These 8 bytes fill a block, so
    // the padding takes a second one and the result has 16 bytes.
    Bytes cipher = engine::Des::EncryptCbc(engine::AsBytes("12345678"), kDesKey, kDesIv);
    EXPECT_EQ(cipher, Hex("5143502a93bf5793ea213e94b4212294"));
    EXPECT_EQ(engine::Des::DecryptCbc(cipher, kDesKey, kDesIv), engine::ToBytes("12345678"));
}

TEST(DesCbc, RoundTripsAcrossLengths) {
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 64u}) {
        Bytes plain(length, static_cast<std::uint8_t>(length));
        Bytes cipher = engine::Des::EncryptCbc(plain, kDesKey, kDesIv);
        // The next multiple of 8 above the length: 7 gives 8, 8 gives 16, and 64 gives 72.
        EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8);
        EXPECT_EQ(engine::Des::DecryptCbc(cipher, kDesKey, kDesIv), plain);
    }
}

TEST(DesCbc, RejectsBadPaddingBadLengthAndBadSizes) {
    // The first block alone decrypts to "12345678", whose last byte is no valid padding.
    Bytes firstBlock = Hex("5143502a93bf5793");
    EXPECT_THROW(engine::Des::DecryptCbc(firstBlock, kDesKey, kDesIv), engine::CodecError);
    // 12 bytes are no whole number of blocks.
    EXPECT_THROW(engine::Des::DecryptCbc(Bytes(12, 0), kDesKey, kDesIv), engine::CodecError);
    // Even an empty plain text encrypts to one block, so empty cipher text can not be valid.
    EXPECT_THROW(engine::Des::DecryptCbc({}, kDesKey, kDesIv), engine::CodecError);
    EXPECT_THROW(engine::Des::EncryptCbc({}, Bytes(7, 1), kDesIv), std::invalid_argument);
    EXPECT_THROW(engine::Des::EncryptCbc({}, kDesKey, Bytes(16, 1)), std::invalid_argument);
}

} // namespace
