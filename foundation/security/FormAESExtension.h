#pragma once

#include "engine/net/WebForm.h"

#include <string_view>

namespace KPlugin::Security {

// Form fields encrypted with the "AESKey" asset (AESUtil::DefaultEncrypt).
class FormAESExtension {
public:
    static void AddFieldAES(engine::WebForm& form, std::string_view field, std::string_view value);
    // The field's name is encrypted too.
    static void AddFieldAESAll(engine::WebForm& form, std::string_view field,
                               std::string_view value);
};

} // namespace KPlugin::Security
