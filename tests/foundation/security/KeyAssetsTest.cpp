/*
 * Runs the built-in key loader against real files, with no injected table: first the repository's
 * own assets, then a temporary catalogue. The assets root and the loaded resources are shared by
 * the whole process, so the second test sets them up and resets them itself.
 */
#include "foundation/security/KeyAssets.h"

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/DESKey.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using KPlugin::Security::KeyAssets;

TEST(KeyAssets, RepositoryShipsDevelopmentKeysOfTheRightSizes) {
    unsetenv("BLOCKS_ASSETS_DIR");
    auto aes = KPlugin::Security::AESKey::Load("AESKey");
    EXPECT_EQ(aes.key.size(), 16u);
    EXPECT_EQ(aes.iv.size(), 16u);
    EXPECT_EQ(KPlugin::Security::DESKey::DefaultKey().size(), 8u);
    EXPECT_EQ(KPlugin::Security::DESKey::DefaultIV().size(), 8u);
}

TEST(KeyAssets, BuiltInLoaderReadsTheCatalogueAndRefusesPathNames) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "keys");
    std::ofstream(dir.Path() / "keys" / "Other.Key.json") << R"({"key":"k1","iv":"i1"})";
    std::ofstream(dir.Path() / "keys" / "Partial.json") << R"({"key":"SECRET"})";
    // This file exists, so "../outside" would lead to it if the name were accepted. The expected
    // invalid_argument shows that the name was refused, where a missing asset gives runtime_error.
    std::ofstream(dir.Path() / "outside.json") << R"({"key":"k2","iv":"i2"})";
    engine::Application::SetAssetsRoot(dir.Path().string());
    engine::Resources::UnloadAll();

    EXPECT_EQ(KPlugin::Security::AESKey::Key("Other.Key"), "k1");
    EXPECT_THROW(KeyAssets::Load("AESKey"), std::runtime_error);
    try {
        KeyAssets::Load("Partial");
        ADD_FAILURE() << "a key asset without an iv was accepted";
    } catch (const std::runtime_error& error) {
        // The message can end up in a log, so it must not quote the key.
        EXPECT_EQ(std::string(error.what()).find("SECRET"), std::string::npos) << error.what();
    }
    for (const char* name : {"", "../outside", "keys/../../outside", "/tmp/x", ".hidden", "a\\b"})
        EXPECT_THROW(KeyAssets::Load(name), std::invalid_argument) << name;
    engine::Application::SetAssetsRoot("");
    engine::Resources::UnloadAll();
}

} // namespace
