/*
 * Stores typed settings as encrypted text in PlayerPrefs and reads them back. The typed setters
 * format their value and go through SetString, which hashes the key and encrypts the text. The
 * getters all start at Read, which reverses this and yields no value for a missing or
 * undecryptable entry; the numeric and bool ones then parse the text through ReadAs. No state is
 * kept here, so each call goes to PlayerPrefs again.
 */
#include "foundation/security/SecurePrefs.h"

#include "engine/codec/CodecError.h"
#include "engine/core/Debug.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/PlayerPrefs.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/MD5Util.h"

#include <optional>

namespace KPlugin::Security {
namespace {

std::optional<std::string> Read(std::string_view key) {
    std::string name = SecurePrefs::StoredName(key);
    std::string stored = engine::PlayerPrefs::GetString(name, "");
    // The lookup's own default is empty text, so an absent entry and one holding empty text both
    // end here, before any decryption.
    if (stored.empty()) return std::nullopt;
    try {
        // Only CodecError is turned into a missing value; any other exception, such as one from
        // loading the key, passes through to the getter's caller.
        return AESUtil::DefaultDecrypt(stored);
    } catch (const engine::CodecError&) {
        // A damaged or foreign entry must not take down whoever reads it; the value itself may
        // be a secret, so only the stored name is reported.
        engine::Debug::LogWarning("SecurePrefs: the stored value of " + name +
                                  " cannot be decrypted; reading it as missing");
        return std::nullopt;
    }
}

// T comes from the default's type, and parse returns an optional-like result. A missing entry and
// text the parser rejects both give the default, so a caller cannot tell them apart.
template <typename T, typename Parse>
T ReadAs(std::string_view key, T defaultValue, Parse parse) {
    std::optional<std::string> text = Read(key);
    if (!text) return defaultValue;
    return parse(*text).value_or(defaultValue);
}

} // namespace

// Setters and Read must both derive the name here: changing the hash or its letter case would
// leave existing entries unfound.
std::string SecurePrefs::StoredName(std::string_view key) {
    return MD5Util::GetMD5(key);
}

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(StoredName(key), AESUtil::DefaultEncrypt(value));
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key).value_or(std::string(defaultValue));
}

void SecurePrefs::SetInt(std::string_view key, int value) {
    SetString(key, engine::NumberText::FormatInt(value));
}

void SecurePrefs::SetLong(std::string_view key, long long value) {
    SetString(key, engine::NumberText::FormatInt(value));
}

void SecurePrefs::SetFloat(std::string_view key, float value) {
    SetString(key, engine::NumberText::FormatFloat(value));
}

void SecurePrefs::SetDouble(std::string_view key, double value) {
    SetString(key, engine::NumberText::FormatDouble(value));
}

// These spellings are stored data that GetBool must be able to parse back, so changing them
// affects entries already written.
void SecurePrefs::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
    return ReadAs(key, defaultValue,
                  [](const std::string& t) { return engine::NumberText::ParseInt(t); });
}

long long SecurePrefs::GetLong(std::string_view key, long long defaultValue) {
    return ReadAs(key, defaultValue,
                  [](const std::string& t) { return engine::NumberText::ParseLong(t); });
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    return ReadAs(key, defaultValue,
                  [](const std::string& t) { return engine::NumberText::ParseFloat(t); });
}

double SecurePrefs::GetDouble(std::string_view key, double defaultValue) {
    return ReadAs(key, defaultValue,
                  [](const std::string& t) { return engine::NumberText::ParseDouble(t); });
}

bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    return ReadAs(key, defaultValue,
                  [](const std::string& t) { return engine::NumberText::ParseBool(t); });
}

} // namespace KPlugin::Security
