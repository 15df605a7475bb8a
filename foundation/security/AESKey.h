#pragma once

#include <string>
#include <string_view>

namespace KPlugin::Security {

// The AES key and IV: UTF-8 texts of 16, 24 or 32 bytes (key) and 16 bytes (IV).
// Every read loads the asset afresh, so a replaced deployment asset takes effect at once.
struct AESKey {
    static constexpr std::string_view DefaultName = "AESKey";

    std::string key;
    std::string iv;

    static AESKey Load(const std::string& name);
    static std::string Key(const std::string& name);
    static std::string IV(const std::string& name);
    static std::string DefaultKey();
    static std::string DefaultIV();
};

} // namespace KPlugin::Security
