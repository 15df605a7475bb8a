/*
 * Reads and writes single keys of one text file by handling the whole file each time. Document
 * loads the text and splits it into members without building their values; LoadTagged then finds
 * one, unwraps its type tag and value and compares the tag, while SaveTagged writes the file again
 * with one member replaced. The public methods supply the tag, and the int and bool loads also
 * check the kind of the value. Faults in the file's content are logged and end as missing values,
 * but a failed write throws to the caller.
 */
#include "game/session/SaveStore.h"

#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/device/File.h"
#include "engine/device/IOException.h"
#include "game/session/SaveText.h"

#include <limits>
#include <system_error>

namespace UIScripts::Game {

namespace {

// What the file said about one key: its tag and value when the member is well formed.
struct Stored {
    std::string tag;
    SaveValue value;
};

// The file as read at one moment. The raw views in members_ point into text_, so the text must
// stay unchanged, and the object must not be copied or moved, while members are in use.
class Document {
public:
    explicit Document(const std::filesystem::path& file) {
        std::error_code missing;
        // A file that does not exist yet is the normal first start, so it leaves an empty document
        // and no log entry.
        if (!std::filesystem::exists(file, missing)) return;
        try {
            text_ = engine::File::ReadAllText(file);
        } catch (const engine::IOException& e) {
            SetAside(file, e.what());
            return;
        }
        try {
            // Values are only checked here, not built; Unwrap parses the one member that is
            // wanted.
            members_ = SaveText::ParseDocument(text_, false);
        } catch (const SaveFormatError& e) {
            members_.clear();
            SetAside(file, e.what());
        }
    }

    const SaveText::Member* Find(std::string_view key) const {
        // With a doubled name the first copy wins, the same copy that Rewrite keeps.
        for (const auto& member : members_)
            if (member.name == key) return &member;
        return nullptr;
    }

    // The new member first, then every other member's original bytes; a key the file held
    // twice keeps only its first copy.
    std::string Rewrite(std::string_view key, std::string_view typeTag,
                        const SaveValue& value) const {
        std::string out;
        out.reserve(text_.size() + 64);
        // Saving 5 under key a with the tag System.Int32 begins the file with
        // {"a":{"__type":"System.Int32","value":5} and the old members follow.
        out += '{';
        SaveText::Write(SaveValue::String(std::string(key)), out);
        out += ":{\"__type\":";
        SaveText::Write(SaveValue::String(std::string(typeTag)), out);
        out += ",\"value\":";
        SaveText::Write(value, out);
        out += '}';
        for (std::size_t i = 0; i < members_.size(); ++i) {
            const auto& member = members_[i];
            // Every old copy of the saved key is dropped here, because its new value already
            // stands in front.
            if (member.name == key || !FirstOfName(i)) continue;
            out += ',';
            SaveText::Write(SaveValue::String(member.name), out);
            out += ':';
            out += member.raw;
        }
        out += '}';
        return out;
    }

private:
    bool FirstOfName(std::size_t index) const {
        for (std::size_t i = 0; i < index; ++i)
            if (members_[i].name == members_[index].name) return false;
        return true;
    }

    static void SetAside(const std::filesystem::path& file, const std::string& reason) {
        std::filesystem::path corrupt = file;
        corrupt += ".corrupt";
        std::error_code error;
        // The error_code form keeps a failed rename from throwing, so loading goes on with an
        // empty document either way. An older file of the corrupt name is replaced.
        std::filesystem::rename(file, corrupt, error);
        if (error) {
            engine::Debug::LogError("SaveStore: cannot read '" + file.string() + "' (" + reason +
                                    "); it could not be set aside: " + error.message());
        } else {
            engine::Debug::LogError("SaveStore: cannot read '" + file.string() + "' (" + reason +
                                    "); kept as '" + corrupt.string() + "', starting empty");
        }
    }

    std::string text_;
    std::vector<SaveText::Member> members_;
};

// The tag and value of a well-formed member; a malformed one is logged and reads as missing
// (its bytes still survive a rewrite of another key).
std::optional<Stored> Unwrap(const SaveText::Member& member) {
    // The document was checked whole when it was read, so this parse cannot fail.
    const SaveValue entry = SaveText::Parse(member.raw);
    // Find is asked only on an object; for other kinds both pointers stay null and the test below
    // rejects the member.
    const SaveValue* tag = entry.kind() == SaveValue::Kind::Object ? entry.Find("__type") : nullptr;
    const SaveValue* value =
        entry.kind() == SaveValue::Kind::Object ? entry.Find("value") : nullptr;
    if (!tag || tag->kind() != SaveValue::Kind::String || !value) {
        engine::Debug::LogError("SaveStore: the value of '" + member.name +
                                "' has no type and value; ignored");
        return std::nullopt;
    }
    return Stored{tag->text(), *value};
}

std::optional<SaveValue> LoadTagged(const std::filesystem::path& file, std::string_view key,
                                    std::string_view typeTag) {
    const Document document(file);
    const SaveText::Member* member = document.Find(key);
    if (!member) return std::nullopt;
    auto stored = Unwrap(*member);
    if (!stored) return std::nullopt;
    if (stored->tag != typeTag) {
        engine::Debug::LogError("SaveStore: '" + std::string(key) + "' holds a " + stored->tag +
                                ", not a " + std::string(typeTag) + "; ignored");
        return std::nullopt;
    }
    return std::move(stored->value);
}

void SaveTagged(const std::filesystem::path& file, std::string_view key, std::string_view typeTag,
                const SaveValue& value) {
    // The file is read again right before it is written, so members saved earlier by another store
    // over the same path are carried over.
    const Document document(file);
    engine::File::WriteAllText(file, document.Rewrite(key, typeTag, value));
}

} // namespace

SaveStore::SaveStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path SaveStore::file() const {
    if (file_) return *file_;
    return std::filesystem::path(engine::Application::persistentDataPath()) / FileName;
}

void SaveStore::Save(std::string_view key, int value) const {
    SaveTagged(file(), key, IntType, SaveValue::Int(value));
}

void SaveStore::Save(std::string_view key, bool value) const {
    SaveTagged(file(), key, BoolType, SaveValue::Bool(value));
}

void SaveStore::SaveRecord(std::string_view key, std::string_view typeTag,
                           const SaveValue& value) const {
    SaveTagged(file(), key, typeTag, value);
}

int SaveStore::Load(std::string_view key, int defaultValue) const {
    const auto value = LoadTagged(file(), key, IntType);
    if (!value) return defaultValue;
    // The stored integer is 64 bits wide, so 3000000000 has the right kind but exceeds 2147483647;
    // without the range test the cast would change its value.
    if (value->kind() != SaveValue::Kind::Int ||
        value->integer() < std::numeric_limits<int>::min() ||
        value->integer() > std::numeric_limits<int>::max()) {
        engine::Debug::LogError("SaveStore: '" + std::string(key) +
                                "' is not a 32-bit integer; ignored");
        return defaultValue;
    }
    return static_cast<int>(value->integer());
}

bool SaveStore::Load(std::string_view key, bool defaultValue) const {
    const auto value = LoadTagged(file(), key, BoolType);
    if (!value) return defaultValue;
    if (value->kind() != SaveValue::Kind::Bool) {
        engine::Debug::LogError("SaveStore: '" + std::string(key) + "' is not a boolean; ignored");
        return defaultValue;
    }
    return value->boolean();
}

std::optional<SaveValue> SaveStore::LoadRecord(std::string_view key,
                                               std::string_view typeTag) const {
    return LoadTagged(file(), key, typeTag);
}

bool SaveStore::KeyExists(std::string_view key) const {
    // Looks at the name alone: a member with another tag or a malformed value counts as existing,
    // though Load would give the default.
    return Document(file()).Find(key) != nullptr;
}

} // namespace UIScripts::Game
