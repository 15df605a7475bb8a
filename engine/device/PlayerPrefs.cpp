/*
 * Keeps typed settings in one in-memory map and stores them as a checksummed text file. The first
 * access goes through Loaded, which reads and parses the file once; later reads and changes touch
 * just the map and set a dirty flag. Save turns the map back into text and replaces the file,
 * first preserving a damaged or unreadable original as Load instructed. Serialize and ParseLine
 * are two halves of one format and must change together. The shared store has no locking.
 */
#include "engine/device/PlayerPrefs.h"

#include "engine/device/Application.h"
#include "engine/device/DeviceLog.h"
#include "engine/device/FileInternal.h"
#include "engine/device/IOException.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace engine {

namespace {

using Value = std::variant<std::string, int, float>;

// Tells Save what to do with the old file before replacing it. Load chooses the value, and Save
// returns it to Keep once the original has been preserved.
enum class Original {
    Keep,      // the file on disk is sound (or absent)
    Copy,      // some lines were damaged: copy the bytes read to ".corrupt" before replacing
    MoveAside, // the file could not be read at all: rename it to ".corrupt" before replacing
};

struct Store {
    std::filesystem::path folder;
    std::filesystem::path path; // fixed at load, so a later change of folder cannot split the store
    bool loaded = false;
    bool dirty = false;
    Original original = Original::Keep;
    // Filled only for Copy, so the damaged bytes can be written out without reading the file
    // again.
    std::string originalBytes;
    // The transparent comparison lets lookups use a string_view without building a string. Sorted
    // order gives the same file text for the same entries.
    std::map<std::string, Value, std::less<>> entries;
};

// Returns the store without loading it. Save and FilePath use this directly, because neither
// should cause a load.
Store& S() {
    static Store store;
    return store;
}

// Entry i is the result of pushing byte i through eight single-bit steps, which lets Crc32 handle
// a whole byte per lookup.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// The common reflected CRC-32, as used by zip: "123456789" gives cbf43926. Changing it would make
// every line of an existing file count as damaged.
std::uint32_t Crc32(std::string_view bytes) {
    static constexpr auto table = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

constexpr char kHex[] = "0123456789abcdef";

// Fields are separated by single spaces and entries by newlines, so both, every other control
// byte and the backslash itself are escaped; all other bytes (UTF-8 included) stay as they are.
void AppendEscaped(std::string& out, std::string_view text) {
    for (unsigned char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case ' ':
            out += "\\s";
            break;
        default:
            // Byte 0x01 becomes \x01 and 0x7F becomes \x7f. The loop variable is unsigned, so
            // UTF-8 bytes from 0x80 up are not mistaken for control bytes.
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

// Accepts lower case only, matching what the writer produces; an upper-case digit makes the line
// count as damaged.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses AppendEscaped and returns nothing for text it could not have left in that form: a raw
// space or control byte, an unknown escape or a cut-off one.
std::optional<std::string> Unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == 0x7F) return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 's':
            out += ' ';
            break;
        case 'x': {
            // Both digits must lie inside the field: "\x4" is refused, while "\x41" gives 'A'.
            if (i + 2 >= field.size()) return std::nullopt;
            const int high = HexDigit(field[i + 1]);
            const int low = HexDigit(field[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12a" fails, as does a number out of range for the type.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::pair<std::string, Value>> ParseLine(std::string_view line) {
    // "<type> <key> <value> <crc32 as 8 hex digits>", the checksum covering everything before
    // its separating space.
    const auto lastSpace = line.rfind(' ');
    // The checksum is located from the end, so an empty string value, which leaves two spaces in a
    // row, still parses.
    if (lastSpace == std::string_view::npos || line.size() - lastSpace - 1 != 8)
        return std::nullopt;
    std::uint32_t stored = 0;
    for (char c : line.substr(lastSpace + 1)) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        stored = stored * 16 + static_cast<std::uint32_t>(digit);
    }
    const std::string_view body = line.substr(0, lastSpace);
    if (Crc32(body) != stored) return std::nullopt;

    if (body.size() < 2 || body[1] != ' ') return std::nullopt;
    const char type = body[0];
    const std::string_view rest = body.substr(2);
    // The first space ends the key, since spaces inside a key are written as \s. In "i score 42"
    // the key is "score" and the value "42"; another raw space in the value would make Unescape
    // refuse it.
    const auto split = rest.find(' ');
    if (split == std::string_view::npos) return std::nullopt;
    auto key = Unescape(rest.substr(0, split));
    auto text = Unescape(rest.substr(split + 1));
    if (!key || !text) return std::nullopt;

    switch (type) {
    case 's':
        return std::pair<std::string, Value>(std::move(*key), std::move(*text));
    case 'i':
        if (auto value = ParseNumber<int>(*text))
            return std::pair<std::string, Value>(*key, *value);
        return std::nullopt;
    case 'f':
        if (auto value = ParseNumber<float>(*text))
            return std::pair<std::string, Value>(*key, *value);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::string Serialize(const Store& store) {
    std::string out;
    std::string line;
    for (const auto& [key, value] : store.entries) {
        line.clear();
        // The letters follow the order of alternatives in Value; reordering that variant without
        // changing this line would save entries under the wrong type.
        line += value.index() == 0 ? 's' : value.index() == 1 ? 'i' : 'f';
        line += ' ';
        AppendEscaped(line, key);
        line += ' ';
        if (const auto* text = std::get_if<std::string>(&value)) {
            AppendEscaped(line, *text);
        } else {
            std::array<char, 64> buffer{};
            // Shortest text that reads back to the same number.
            const auto result = std::holds_alternative<int>(value)
                                    ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                    std::get<int>(value))
                                    : std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                    std::get<float>(value));
            line.append(buffer.data(), result.ptr);
        }
        // Room for the space, eight digits and the terminating null. The checksum is computed
        // before it is appended, so it covers exactly the body ParseLine checks.
        char crc[10];
        std::snprintf(crc, sizeof crc, " %08x", static_cast<unsigned>(Crc32(line)));
        out += line;
        out += crc;
        out += '\n';
    }
    return out;
}

void Load(Store& store) {
    // Must run before loaded is set, because afterwards FilePath just returns the stored path,
    // which is still empty here.
    const std::filesystem::path path = PlayerPrefs::FilePath();
    store.path = path;
    // Set before reading, so a failed read is not repeated on each later access.
    store.loaded = true;
    std::string content;
    try {
        int error = 0;
        content = detail::ReadWholeFile(path, &error);
        // No file yet is a normal first run: the store stays empty, clean and marked Keep.
        if (error == ENOENT) return;
    } catch (const IOException& error) {
        DeviceLog(DeviceLogLevel::Error, std::string("PlayerPrefs: ") + error.what() +
                                             "; starting without stored settings");
        store.original = Original::MoveAside;
        return;
    }

    int lineNumber = 0;
    int damaged = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        auto end = content.find('\n', start);
        // The last line may lack its newline; it is still parsed, and its checksum shows whether
        // it is complete.
        if (end == std::string::npos) end = content.size();
        const std::string_view line(content.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        if (auto entry = ParseLine(line)) {
            // If a key occurs twice, the later line wins.
            store.entries.insert_or_assign(std::move(entry->first), std::move(entry->second));
        } else {
            ++damaged;
            DeviceLog(DeviceLogLevel::Warning, "PlayerPrefs: skipped damaged line " +
                                                   std::to_string(lineNumber) + " of " +
                                                   path.string());
        }
    }
    if (damaged > 0) {
        // The next save repairs the file; the original stays beside it for inspection.
        store.original = Original::Copy;
        // Moved only after the loop, because each line was a view into this buffer.
        store.originalBytes = std::move(content);
        // Marks the store changed, so the next Save rewrites the file even if no setting is
        // touched.
        store.dirty = true;
    }
}

Store& Loaded() {
    Store& store = S();
    if (!store.loaded) Load(store);
    return store;
}

// Needs an exact type match: an int 5 read as a float gives the default, not 5.0.
template <typename T>
T Get(std::string_view key, T defaultValue) {
    const Store& store = Loaded();
    const auto it = store.entries.find(key);
    if (it == store.entries.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    const auto it = store.entries.find(key);
    if (it != store.entries.end()) {
        // Storing an equal value leaves the store clean and avoids a needless write. The
        // comparison includes the type, so replacing int 1 with float 1 is a change.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        store.entries.emplace(std::string(key), std::move(value));
    }
    store.dirty = true;
}

} // namespace

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Handled apart from Get because the default arrives as a string_view while the stored type is
// std::string.
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Store& store = Loaded();
    const auto it = store.entries.find(key);
    if (it != store.entries.end())
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Loaded().entries.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    const auto it = store.entries.find(key);
    // Removing an absent key changes nothing, so no save becomes due.
    if (it == store.entries.end()) return;
    store.entries.erase(it);
    store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    store.entries.clear();
    store.dirty = true;
}

void PlayerPrefs::Save() {
    Store& store = S();
    // Without a load there is nothing in memory to write, and saving then would replace the file
    // with an empty one.
    if (!store.loaded || !store.dirty) return;
    const std::filesystem::path& path = store.path;
    std::filesystem::path corrupt = path;
    corrupt += ".corrupt";
    try {
        detail::CreatePrivateDirectory(path.parent_path());
        // The copy is written while the damaged file is still in place, so a failure here leaves
        // that file untouched.
        if (store.original == Original::Copy) {
            detail::WriteFileAtomically(corrupt, store.originalBytes.data(),
                                        store.originalBytes.size());
        } else if (store.original == Original::MoveAside) {
            std::error_code ec;
            std::filesystem::rename(path, corrupt, ec);
            // A file that has vanished needs no keeping. Any other failure throws before the new
            // text is written, so the unreadable file is not overwritten.
            if (ec && ec != std::errc::no_such_file_or_directory)
                detail::ThrowErrno("cannot keep the unreadable file", path, ec.value());
        }
        // Reached only once the original is preserved. If the write below fails, the next Save
        // retries just that write and leaves the ".corrupt" file alone.
        store.original = Original::Keep;
        store.originalBytes.clear();
        const std::string text = Serialize(store);
        detail::WriteFileAtomically(path, text.data(), text.size());
        // Cleared last, so an IOException from any step above leaves the changes pending.
        store.dirty = false;
    } catch (const IOException& error) {
        DeviceLog(DeviceLogLevel::Error, std::string("PlayerPrefs: ") + error.what());
    }
}

std::filesystem::path PlayerPrefs::FilePath() {
    const Store& store = S();
    if (store.loaded) return store.path;
    const std::filesystem::path folder =
        store.folder.empty() ? std::filesystem::path(Application::persistentDataPath())
                             : store.folder;
    return folder / FileName;
}

void PlayerPrefs::ResetForTests(std::filesystem::path folder) {
    // A fresh store has loaded false, so the folder set next takes effect at the following access.
    S() = Store{};
    S().folder = std::move(folder);
}

} // namespace engine
