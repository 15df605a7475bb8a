#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace KPlugin::Security {

// The two text fields of a key asset. The values are deployment data: never log or show them.
struct KeyAsset {
    std::string key;
    std::string iv;
};

// Loads key assets by resource name. Key assets are built-in resources only: whatever loader
// serves them must never let a downloaded package replace one, or a download could choose the
// keys that protect stored settings and configuration.
class KeyAssets {
public:
    using Loader = std::function<KeyAsset(const std::string& name)>;

    // Runs the current loader afresh on every call; nothing is cached here.
    static KeyAsset Load(const std::string& name);

    // Installs another loader (tests) and returns the one it replaces. An empty loader
    // restores the built-in one.
    static Loader SetLoader(Loader loader);

    // The default loader: the data asset "keys/<name>" of the engine's built-in resource
    // catalogue (assets/keys/<name>.json). A name is letters, digits, '_', '-' and inner '.',
    // so it cannot leave the keys folder.
    static KeyAsset LoadBuiltIn(const std::string& name);
};

} // namespace KPlugin::Security
