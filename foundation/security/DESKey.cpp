/*
 * Reads DES key and IV pairs from named key assets through KeyAssets::Load, whose exceptions reach
 * the caller.
 */
#include "foundation/security/DESKey.h"

#include "foundation/security/KeyAssets.h"

namespace KPlugin::Security {

DESKey DESKey::Load(const std::string& name) {
    KeyAsset asset = KeyAssets::Load(name);
    return {std::move(asset.key), std::move(asset.iv)};
}

// Key and IV each load the whole asset; use Load when both must come from the same read.
std::string DESKey::Key(const std::string& name) {
    return Load(name).key;
}
std::string DESKey::IV(const std::string& name) {
    return Load(name).iv;
}
std::string DESKey::DefaultKey() {
    return Key(std::string(DefaultName));
}
std::string DESKey::DefaultIV() {
    return IV(std::string(DefaultName));
}

} // namespace KPlugin::Security
