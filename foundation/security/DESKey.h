#pragma once

#include <string>
#include <string_view>

namespace KPlugin::Security {

// The DES key and IV: ASCII texts of 8 characters each.
// Every read loads the asset afresh, so a replaced deployment asset takes effect at once.
struct DESKey {
    static constexpr std::string_view DefaultName = "DESKey";

    std::string key;
    std::string iv;

    static DESKey Load(const std::string& name);
    static std::string Key(const std::string& name);
    static std::string IV(const std::string& name);
    static std::string DefaultKey();
    static std::string DefaultIV();
};

} // namespace KPlugin::Security
