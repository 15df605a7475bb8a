#include "foundation/security/KeyAssets.h"

#include "foundation/security/AESKey.h"
#include "foundation/security/DESKey.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using KPlugin::Security::KeyAssets;

TEST(KeyAssets, ParsesStrictFlatObjects) {
    struct Case {
        const char* json;
        const char* key;
        const char* iv;
    };
    for (const auto& c : {
             Case{R"({"key":"k","iv":"i"})", "k", "i"},
             Case{" \n{ \"iv\" : \"i\" ,\r\n\t\"key\":\"k\" }\n", "k", "i"},
             Case{R"({"key":"a\"b\\c\/\n","iv":"\u00e9\ud83d\ude00"})", "a\"b\\c/\n",
                  "é\xF0\x9F\x98\x80"},
             Case{R"({"key":"","iv":""})", "", ""},
         }) {
        auto asset = KeyAssets::Parse(c.json, "test");
        EXPECT_EQ(asset.key, c.key) << c.json;
        EXPECT_EQ(asset.iv, c.iv) << c.json;
    }
}

TEST(KeyAssets, RejectsAnythingElseWithoutQuotingValues) {
    for (const char* json :
         {"", "{}", R"({"key":"SECRET"})", R"({"key":"SECRET","iv":"x","extra":"y"})",
          R"({"key":"SECRET","key":"x","iv":"y"})", R"({"key":"SECRET","iv":1})",
          R"({"key":"SECRET","iv":"x",})", R"({"key":"SECRET","iv":"x"} x)",
          R"({"key":"SECRET","iv":"x)", R"(["SECRET"])", "{\"key\":\"SECRET\n\",\"iv\":\"x\"}",
          R"({"key":"SECRET","iv":"\ud800"})", R"({"key":"SECRET","iv":"\q"})"}) {
        try {
            KeyAssets::Parse(json, "AESKey");
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("AESKey"), std::string::npos) << message;
            EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
        }
    }
}

TEST(KeyAssets, RepositoryShipsDevelopmentKeysOfTheRightSizes) {
    unsetenv("BLOCKS_ASSETS_DIR");
    auto aes = KPlugin::Security::AESKey::Load("AESKey");
    EXPECT_EQ(aes.key.size(), 16u);
    EXPECT_EQ(aes.iv.size(), 16u);
    EXPECT_EQ(KPlugin::Security::DESKey::DefaultKey().size(), 8u);
    EXPECT_EQ(KPlugin::Security::DESKey::DefaultIV().size(), 8u);
}

TEST(KeyAssets, FileLoaderFollowsTheAssetsRootAndRefusesPathNames) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "keys");
    std::ofstream(dir.Path() / "keys" / "Other.Key.json") << R"({"key":"k1","iv":"i1"})";
    std::ofstream(dir.Path() / "outside.json") << R"({"key":"k2","iv":"i2"})";
    setenv("BLOCKS_ASSETS_DIR", dir.Path().c_str(), 1);

    EXPECT_EQ(KPlugin::Security::AESKey::Key("Other.Key"), "k1");
    EXPECT_THROW(KeyAssets::Load("AESKey"), std::runtime_error);
    for (const char* name : {"", "../outside", "keys/../../outside", "/tmp/x", ".hidden", "a\\b"})
        EXPECT_THROW(KeyAssets::Load(name), std::invalid_argument) << name;
    unsetenv("BLOCKS_ASSETS_DIR");
}

} // namespace
