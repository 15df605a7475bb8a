#pragma once

#include "foundation/security/KeyAssets.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>

// Serves key assets from a table instead of files, and counts loads, for the duration of a test.
class InjectedKeys : public testing::Test {
protected:
    void SetUp() override {
        previous_ = KPlugin::Security::KeyAssets::SetLoader([this](const std::string& name) {
            ++loads[name];
            auto found = assets.find(name);
            if (found == assets.end()) throw std::runtime_error("no key asset " + name);
            return found->second;
        });
    }
    void TearDown() override { KPlugin::Security::KeyAssets::SetLoader(std::move(previous_)); }

    std::map<std::string, KPlugin::Security::KeyAsset> assets{
        {"AESKey", {"0123456789abcdef", "abcdef0123456789"}},
        {"DESKey", {"12345678", "abcdefgh"}},
    };
    std::map<std::string, int> loads;

private:
    KPlugin::Security::KeyAssets::Loader previous_;
};
