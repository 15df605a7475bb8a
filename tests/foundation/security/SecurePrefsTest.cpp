/*
 * Checks preferences that are stored under the MD5 digest of their name, with the value turned to
 * text and encrypted by AES under the injected AESKey. Tests write through SecurePrefs and look at
 * PlayerPrefs underneath, or plant a bad value there and read it through SecurePrefs. Reads fall
 * back to the caller's default when the value is missing, empty, undecryptable or not of the
 * requested type. The last test covers encrypted form fields.
 */
#include "foundation/security/SecurePrefs.h"

#include "KeyFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/net/WebForm.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/FormAESExtension.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::PlayerPrefs;
using KPlugin::Security::SecurePrefs;

class SecurePrefsTest : public InjectedKeys {
protected:
    // Keys are injected before the store is pointed at the temporary folder, and TearDown undoes
    // both in reverse order. dir_ is a member, so it outlives TearDown.
    void SetUp() override {
        InjectedKeys::SetUp();
        PlayerPrefs::ResetForTests(dir_.Path());
    }
    void TearDown() override {
        PlayerPrefs::ResetForTests();
        InjectedKeys::TearDown();
    }

private:
    testsupport::TempDir dir_;
};

TEST_F(SecurePrefsTest, StoresEncryptedValuesUnderDigestNames) {
    EXPECT_EQ(SecurePrefs::GetInt("startGameNum", 0), 0);
    SecurePrefs::SetInt("startGameNum", 3);
    EXPECT_EQ(SecurePrefs::GetInt("startGameNum", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetString("09e13c47dcf4b561eaf38effcbda8cb0"),
              "es107lEUc0IezpYq2c+hdw==");
    EXPECT_FALSE(PlayerPrefs::HasKey("startGameNum"));

    SecurePrefs::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetString(SecurePrefs::StoredName("flag")), "YVYzmcO16J2RjtCTPrTKpg==");
    EXPECT_TRUE(SecurePrefs::GetBool("flag", false));
    // Nothing records the type: the text "True" is no integer.
    EXPECT_EQ(SecurePrefs::GetInt("flag", 5), 5);
    EXPECT_EQ(SecurePrefs::GetString("flag", "d"), "True");
}

TEST_F(SecurePrefsTest, KeysDifferingInCaseAreSeparateAndEmptyReadsAsMissing) {
    SecurePrefs::SetString("Lang", "en");
    SecurePrefs::SetString("lang", "zh");
    EXPECT_EQ(SecurePrefs::GetString("Lang"), "en");
    EXPECT_EQ(SecurePrefs::GetString("lang"), "zh");
    // AES turns empty text into empty text, which the getter treats like a missing value.
    SecurePrefs::SetString("lang", "");
    EXPECT_EQ(SecurePrefs::GetString("lang", "d"), "d");
    EXPECT_EQ(SecurePrefs::GetString("missing", "d"), "d");
}

TEST_F(SecurePrefsTest, TypedValuesRoundTripThroughText) {
    SecurePrefs::SetInt("i", -42);
    SecurePrefs::SetLong("l", std::numeric_limits<long long>::min());
    // Written with seven significant digits, so a float may come back slightly changed; the double
    // 0.1 below returns exactly.
    SecurePrefs::SetFloat("f", 3.14159274f);
    SecurePrefs::SetDouble("d", 0.1);
    SecurePrefs::SetBool("b", false);
    EXPECT_EQ(SecurePrefs::GetString("i"), "-42");
    EXPECT_EQ(SecurePrefs::GetLong("l", 0), std::numeric_limits<long long>::min());
    EXPECT_EQ(SecurePrefs::GetString("f"), "3.141593");
    EXPECT_FLOAT_EQ(SecurePrefs::GetFloat("f", 0), 3.141593f);
    EXPECT_EQ(SecurePrefs::GetDouble("d", 0), 0.1);
    EXPECT_EQ(SecurePrefs::GetString("b"), "False");
    // The default is true, so only the stored False can produce this result.
    EXPECT_TRUE(SecurePrefs::GetBool("b", true) == false);

    SecurePrefs::SetString("loose", "  tRuE ");
    EXPECT_TRUE(SecurePrefs::GetBool("loose", false));
    // Above the int limit of 2147483647, so GetInt gives the default instead of a cut-off number,
    // while GetLong can hold it.
    SecurePrefs::SetString("big", "99999999999");
    EXPECT_EQ(SecurePrefs::GetInt("big", 7), 7);
    EXPECT_EQ(SecurePrefs::GetLong("big", 7), 99999999999);
}

TEST_F(SecurePrefsTest, UndecryptableValuesReadAsMissingAndLogOnlyTheName) {
    const std::string onlyZeros = KPlugin::Security::AESUtil::Encrypt(
        std::string(3, '\0'), assets["AESKey"].key, assets["AESKey"].iv);
    // Not Base64; not whole blocks ("SECRET"); decrypts to nothing but zero bytes.
    for (const std::string& stored :
         {std::string("SECRET not base64!"), std::string("U0VDUkVU"), onlyZeros}) {
        // New for each value, so a warning from an earlier round can't satisfy the check.
        engine::LogCapture log;
        PlayerPrefs::SetString(SecurePrefs::StoredName("k"), stored);
        EXPECT_EQ(SecurePrefs::GetString("k", "d"), "d") << stored;
        EXPECT_EQ(SecurePrefs::GetInt("k", 9), 9) << stored;
        EXPECT_TRUE(log.contains(engine::LogType::Warning, SecurePrefs::StoredName("k")));
        EXPECT_FALSE(log.contains(stored));
        EXPECT_FALSE(log.contains("SECRET"));
    }
}

TEST_F(SecurePrefsTest, MissingKeyAssetFailsLoudly) {
    assets.erase("AESKey");
    // A lost key is not treated like a bad value: the exception reaches the caller.
    EXPECT_THROW(SecurePrefs::SetInt("k", 1), std::runtime_error);
}

TEST_F(SecurePrefsTest, FormFieldsCanBeEncrypted) {
    engine::WebForm form;
    KPlugin::Security::FormAESExtension::AddFieldAES(form, "name", "hello");
    // Unlike AddFieldAES, this encrypts the field name too. With a fixed key and IV, equal text
    // gives equal ciphertext, so the name matches the reference for hello.
    KPlugin::Security::FormAESExtension::AddFieldAESAll(form, "hello", "hello");
    ASSERT_EQ(form.fields().size(), 2u);
    EXPECT_EQ(form.fields()[0].first, "name");
    EXPECT_EQ(form.fields()[0].second, "LFrp2jltuNyvHDkYL36J9Q==");
    EXPECT_EQ(form.fields()[1].first, "LFrp2jltuNyvHDkYL36J9Q==");
}

} // namespace
