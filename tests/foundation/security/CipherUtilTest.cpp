/*
 * Pins the AES and DES text and byte helpers to known ciphertexts and to the exceptions they
 * raise. Both suites sit on InjectedKeys, whose SetUp puts a table of key assets behind the
 * Default calls, so a test can count loads or erase an entry without touching key files. AES pads
 * with zero bytes and DES with a padding that is checked, which is why the two suites expect
 * different results for whole blocks and wrong keys.
 */
#include "KeyFixture.h"
#include "engine/codec/Base64.h"
#include "engine/codec/CodecError.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/DESUtil.h"

#include <stdexcept>

namespace {

using KPlugin::Security::AESUtil;
using namespace std::string_literals;
using KPlugin::Security::DESUtil;

// Same 16-byte key and IV as the AESKey entry in InjectedKeys, so explicit and Default calls must
// give one ciphertext. Changing one side alone breaks the reference test.
constexpr std::string_view kAesKey = "0123456789abcdef";
constexpr std::string_view kAesIv = "abcdef0123456789";

class AESUtilTest : public InjectedKeys {};

TEST_F(AESUtilTest, MatchesReferenceCiphertexts) {
    EXPECT_EQ(AESUtil::Encrypt("hello", kAesKey, kAesIv), "LFst8epfjPgsZDyHL86K1M==");
    // A whole block gets no padding block.
    EXPECT_EQ(AESUtil::Encrypt("0123456789abcdef", kAesKey, kAesIv), "RlrWYRXPDLWEgmgdV/ATOw==");
    EXPECT_EQ(AESUtil::DefaultEncrypt("hello"), "LFst8epfjPgsZDyHL86K1M==");
    EXPECT_EQ(AESUtil::Decrypt("LFst8epfjPgsZDyHL86K1M==", kAesKey, kAesIv), "hello");
    // The byte form carries the Base64 text as bytes.
    EXPECT_EQ(AESUtil::Encrypt(engine::AsBytes("hello"), kAesKey, kAesIv),
              engine::ToBytes("LFst8epfjPgsZDyHL86K1M=="));
    EXPECT_EQ(AESUtil::Decrypt(engine::AsBytes("LFst8epfjPgsZDyHL86K1M=="), kAesKey, kAesIv),
              engine::ToBytes("hello"));
}

TEST_F(AESUtilTest, DefaultKeyRoundTripsTextAndPadsToOneBlock) {
    // Sizes run from 1 to 17 bytes, on both sides of the 16-byte block. The s suffix keeps the
    // zero inside the last text, which survives because only trailing zeros are stripped.
    for (const std::string& text :
         std::initializer_list<std::string>{"a", "hello", "0123456789abcde", "0123456789abcdef",
                                            "0123456789abcdefg", "中文 text", "inner\0zero"s}) {
        // One key load to encrypt and one to decrypt: 7 texts give the 14 checked below.
        std::string cipher = AESUtil::DefaultEncrypt(text);
        EXPECT_EQ(AESUtil::DefaultDecrypt(cipher), text);
        if (text.size() <= 16) {
            EXPECT_EQ(engine::Base64::Decode(cipher).size(), 16u) << text;
        }
    }
    // The key asset is read afresh for every operation.
    EXPECT_EQ(loads["AESKey"], 14);
}

TEST_F(AESUtilTest, EdgeCasesOfZeroPadding) {
    // Empty text fills no block and encrypts to empty text, yet Decrypt refuses empty text in
    // DecryptFailures.
    EXPECT_EQ(AESUtil::Encrypt("", kAesKey, kAesIv), "");
    // Zeros at the end can't be told from padding, so 4 bytes go in and 2 come back.
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(std::string("ab\0\0", 4), kAesKey, kAesIv), kAesKey,
                               kAesIv),
              "ab");
    // A wrong key is not detected; it only yields other text.
    std::string cipher = AESUtil::Encrypt("hello", kAesKey, kAesIv);
    EXPECT_NE(AESUtil::Decrypt(cipher, "fedcba9876543210", kAesIv), "hello");
}

TEST_F(AESUtilTest, DecryptFailures) {
    struct Case {
        const char* what;
        std::string text;
    };
    // 15 bytes make valid Base64 but fall one short of a block. Three zero bytes encrypt to a
    // proper block, but stripping then leaves nothing, which counts as a failure.
    const Case cases[] = {
        {"empty text", ""},
        {"not Base64", "not base64!"},
        {"not whole blocks", engine::Base64::Encode(engine::Bytes(15, 1))},
        {"only zero bytes", AESUtil::Encrypt(std::string(3, '\0'), kAesKey, kAesIv)},
    };
    for (const auto& c : cases)
        EXPECT_THROW(AESUtil::Decrypt(c.text, kAesKey, kAesIv), engine::CodecError) << c.what;
    // A wrong key or IV length, here 5 and 17 bytes, raises invalid_argument and not CodecError.
    EXPECT_THROW(AESUtil::Encrypt("x", "short", kAesIv), std::invalid_argument);
    EXPECT_THROW(AESUtil::Encrypt("x", kAesKey, "0123456789abcdef0"), std::invalid_argument);
}

TEST_F(AESUtilTest, MissingKeyAssetFailsEveryDefaultOperation) {
    assets.erase("AESKey");
    EXPECT_THROW(AESUtil::DefaultEncrypt("x"), std::runtime_error);
    EXPECT_THROW(KPlugin::Security::AESKey::DefaultIV(), std::runtime_error);
}

class DESUtilTest : public InjectedKeys {};

TEST_F(DESUtilTest, MatchesReferenceAndRoundTrips) {
    EXPECT_EQ(DESUtil::Encrypt("hello", "12345678", "abcdefgh"), "ejEcumGIUj4=");
    EXPECT_EQ(DESUtil::DefaultEncrypt("hello"), "ejEcumGIUj4=");
    for (std::string text : {"", "a", "12345678", "a longer text, 中文"})
        EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(text)), text);

    engine::Bytes eight = engine::ToBytes("12345678");
    // The ByteSpan overload returns raw ciphertext. A full 8-byte block gains a whole block of
    // padding, giving 16; as Base64 that would be 24 characters.
    engine::Bytes raw = DESUtil::DefaultEncrypt(engine::ByteSpan(eight));
    EXPECT_EQ(raw.size(), 16u);
    EXPECT_EQ(DESUtil::DefaultDecrypt(engine::ByteSpan(raw)), eight);
}

TEST_F(DESUtilTest, KeyTextsOutsideAsciiBecomeQuestionMarks) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    // Marks follow UTF-16 units, not bytes: the 3-byte 中 gives one, while the 4-byte emoji is a
    // surrogate pair and gives two. The last literal is split because the a would otherwise join
    // the hex escape.
    for (const auto& [text, bytes] : std::initializer_list<Case>{{"abc", "abc"},
                                                                 {"é", "?"},
                                                                 {"a中b", "a?b"},
                                                                 {"\xF0\x9F\x98\x80", "??"},
                                                                 {"\xFF"
                                                                  "a",
                                                                  "?a"}})
        EXPECT_EQ(engine::ToText(DESUtil::AsciiBytes(text)), bytes) << text;
    // é takes 2 bytes in UTF-8 but one after conversion, so the key has the required 8 bytes.
    EXPECT_EQ(DESUtil::Encrypt("hello", "1234567é", "abcdefgh"),
              DESUtil::Encrypt("hello", "1234567?", "abcdefgh"));
}

TEST_F(DESUtilTest, Failures) {
    EXPECT_THROW(DESUtil::Encrypt("x", "1234567", "abcdefgh"), std::invalid_argument);
    // Valid Base64, but it decodes to 3 bytes, not a whole 8-byte block.
    EXPECT_THROW(DESUtil::Decrypt("ejEc", "12345678", "abcdefgh"), engine::CodecError);
    EXPECT_THROW(DESUtil::Decrypt("not base64", "12345678", "abcdefgh"), engine::CodecError);
    // Another key leaves a padding that does not check out.
    EXPECT_THROW(DESUtil::Decrypt("ejEcumGIUj4=", "87654321", "abcdefgh"), engine::CodecError);
}

} // namespace
