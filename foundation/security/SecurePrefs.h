#pragma once

#include <string>
#include <string_view>

namespace KPlugin::Security {

// Small settings in the device's stored settings with neither names nor values readable as
// plain text: each entry is stored under the MD5 of its key, its text AES-encrypted with the
// "AESKey" asset. Typed values are stored as text in the current culture; nothing records the
// type, so a getter of another type parses whatever text is there. A stored value that cannot
// be decoded or decrypted reads as missing (its stored name is logged, never its value); a
// missing key asset fails every operation. Main thread only.
class SecurePrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    // A missing entry or an empty stored value gives `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, long long value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    // "True" or "False".
    static void SetBool(std::string_view key, bool value);

    // Missing or unreadable text gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static long long GetLong(std::string_view key, long long defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // The name an entry is stored under.
    static std::string StoredName(std::string_view key);
};

} // namespace KPlugin::Security
