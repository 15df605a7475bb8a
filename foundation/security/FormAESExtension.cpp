/*
 * Adds form fields whose values, and optionally names, are encrypted to Base64 text with the
 * default AES key asset.
 */
#include "foundation/security/FormAESExtension.h"

#include "foundation/security/AESUtil.h"

namespace KPlugin::Security {

void FormAESExtension::AddFieldAES(engine::WebForm& form, std::string_view field,
                                   std::string_view value) {
    form.AddField(std::string(field), AESUtil::DefaultEncrypt(value));
}

void FormAESExtension::AddFieldAESAll(engine::WebForm& form, std::string_view field,
                                      std::string_view value) {
    // Name and value are encrypted separately, each with its own load of the key asset.
    form.AddField(AESUtil::DefaultEncrypt(field), AESUtil::DefaultEncrypt(value));
}

} // namespace KPlugin::Security
