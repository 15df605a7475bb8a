/*
 * Reads AES key and IV pairs from named key assets through KeyAssets::Load, whose exceptions reach
 * the caller.
 */
#include "foundation/security/AESKey.h"

#include "foundation/security/KeyAssets.h"

namespace KPlugin::Security {

AESKey AESKey::Load(const std::string& name) {
    KeyAsset asset = KeyAssets::Load(name);
    return {std::move(asset.key), std::move(asset.iv)};
}

// Key and IV each load the whole asset; use Load when both must come from the same read.
std::string AESKey::Key(const std::string& name) {
    return Load(name).key;
}
std::string AESKey::IV(const std::string& name) {
    return Load(name).iv;
}
std::string AESKey::DefaultKey() {
    return Key(std::string(DefaultName));
}
std::string AESKey::DefaultIV() {
    return IV(std::string(DefaultName));
}

} // namespace KPlugin::Security
