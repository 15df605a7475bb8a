#pragma once

#include <filesystem>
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

    // Installs another loader (tests, or the engine's resource catalogue once it serves key
    // assets) and returns the one it replaces. An empty loader restores the file loader.
    static Loader SetLoader(Loader loader);

    // The file loader: "<assets root>/keys/<name>.json". A name is letters, digits, '_', '-'
    // and inner '.', so it cannot leave the keys folder.
    static KeyAsset LoadFromFile(const std::string& name);

    // The read-only assets root of engine::Application (set root, $BLOCKS_ASSETS_DIR, ...).
    static std::filesystem::path AssetsRoot();

    // Strict form: one JSON object with exactly the string members "key" and "iv". `source`
    // names the asset in error messages, which never quote the values.
    static KeyAsset Parse(std::string_view json, std::string_view source);
};

} // namespace KPlugin::Security
