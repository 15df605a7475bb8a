#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Small typed settings kept across runs. All of them live in memory, loaded on first use from
// one file in the persistent data folder and written back by Save() (the engine core also
// saves when the application pauses and quits).
//
// The file holds one entry per line, each with its own checksum, so a torn write or a damaged
// byte costs only the lines it touches: the rest still load, the damaged lines are logged by
// number and the original file is kept as "<file>.corrupt" when Save() next replaces it.
// Reading a key with another type than it was stored with gives the default. Main thread only.
class PlayerPrefs {
public:
    static constexpr std::string_view FileName = "prefs.txt";

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when anything changed since the last save (temporary file, flush, rename;
    // mode 0600). A failure is logged and the changes stay pending for the next Save().
    static void Save();

    // The file the settings are loaded from and saved to.
    static std::filesystem::path FilePath();

    // Forgets everything in memory, unsaved changes included; the next use loads from `folder`
    // (empty: the persistent data folder).
    static void ResetForTests(std::filesystem::path folder = {});
};

} // namespace engine
