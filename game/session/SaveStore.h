#pragma once

#include "game/session/SaveValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace UIScripts::Game {

// Typed values under string keys in one file. Every call reads the file and every save rewrites
// it, so the file is the only state and several stores over one path always agree.
//
// The file is outside input: one that cannot be read or parsed is logged, renamed to
// "<name>.corrupt" and treated as empty, so the game still starts and the next save begins a
// fresh file. A value whose type tag is not the one the caller asks for reads as missing.
class SaveStore {
public:
    static constexpr std::string_view FileName = "SaveData.txt";
    static constexpr std::string_view IntType = "System.Int32";
    static constexpr std::string_view BoolType = "System.Boolean";

    // The file FileName in Application::persistentDataPath(), looked up at each call so that a
    // changed data folder takes effect at once.
    SaveStore() = default;
    explicit SaveStore(std::filesystem::path file);

    std::filesystem::path file() const;

    // The value is in the file when the call returns; the key moves to the front of the file and
    // every other member keeps its bytes. Throws engine::IOException when the file cannot be
    // written (the previous file then stays in force).
    void Save(std::string_view key, int value) const;
    void Save(std::string_view key, bool value) const;
    void SaveRecord(std::string_view key, std::string_view typeTag, const SaveValue& value) const;

    // The stored value, or `defaultValue` when the key is missing or holds something else.
    int Load(std::string_view key, int defaultValue) const;
    bool Load(std::string_view key, bool defaultValue) const;
    // The stored value when the key holds one with that tag; otherwise nothing (logged unless
    // the key is simply missing).
    std::optional<SaveValue> LoadRecord(std::string_view key, std::string_view typeTag) const;

    bool KeyExists(std::string_view key) const;

private:
    std::optional<std::filesystem::path> file_;
};

} // namespace UIScripts::Game
