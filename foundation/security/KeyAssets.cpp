/*
 * Supplies key and IV pairs by name, from an installed loader or else from the engine's built-in
 * resources. The loader is shared by the whole process and applies to later Load calls until
 * SetLoader replaces it.
 */
#include "foundation/security/KeyAssets.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"

#include <stdexcept>

namespace KPlugin::Security {
namespace {

KeyAssets::Loader& CurrentLoader() {
    static KeyAssets::Loader loader;
    return loader;
}

// Slashes are refused, so a name stays directly under "keys/": "AESKey" and "a.b" pass, "a/b" and
// "..x" do not.
bool IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.back() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

} // namespace

KeyAsset KeyAssets::Load(const std::string& name) {
    const Loader& loader = CurrentLoader();
    return loader ? loader(name) : LoadBuiltIn(name);
}

// Hands back the former loader so the caller can restore it; an empty Loader switches back to
// LoadBuiltIn.
KeyAssets::Loader KeyAssets::SetLoader(Loader loader) {
    Loader previous = std::move(CurrentLoader());
    CurrentLoader() = std::move(loader);
    return previous;
}

KeyAsset KeyAssets::LoadBuiltIn(const std::string& name) {
    if (!IsValidName(name))
        throw std::invalid_argument("key asset name '" + name + "' is not a plain resource name");
    // The engine's own catalogue of built-in resources: downloaded packages never reach it.
    auto asset = engine::Resources::Load<engine::DataAsset>("keys/" + name);
    if (!asset) throw std::runtime_error("key asset '" + name + "' not found");
    const std::string* key = asset->GetString("key");
    const std::string* iv = asset->GetString("iv");
    // The count also refuses extra members: key, iv and a third one throw.
    if (!key || !iv || asset->fields().size() != 2)
        throw std::runtime_error("key asset '" + name +
                                 "' must hold exactly the text members \"key\" and \"iv\"");
    return KeyAsset{*key, *iv};
}

} // namespace KPlugin::Security
