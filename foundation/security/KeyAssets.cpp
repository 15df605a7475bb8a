#include "foundation/security/KeyAssets.h"

#include "engine/device/Application.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace KPlugin::Security {
namespace {

KeyAssets::Loader& CurrentLoader() {
    static KeyAssets::Loader loader;
    return loader;
}

bool IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.back() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Just enough JSON for a flat object of strings; the framework's JSON tree sits above this
// layer's dependencies.
class Reader {
public:
    Reader(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    KeyAsset ReadAsset() {
        std::optional<std::string> key;
        std::optional<std::string> iv;
        SkipSpace();
        Expect('{');
        SkipSpace();
        if (Peek() != '}') {
            for (;;) {
                SkipSpace();
                std::string name = ReadString();
                SkipSpace();
                Expect(':');
                SkipSpace();
                std::optional<std::string>* field = name == "key"  ? &key
                                                    : name == "iv" ? &iv
                                                                   : nullptr;
                if (!field) Fail("unknown member \"" + name + "\"");
                if (*field) Fail("member \"" + name + "\" appears twice");
                *field = ReadString();
                SkipSpace();
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                break;
            }
        }
        Expect('}');
        SkipSpace();
        if (pos_ != text_.size()) Fail("unexpected text after the object");
        if (!key) Fail("missing string member \"key\"");
        if (!iv) Fail("missing string member \"iv\"");
        return {std::move(*key), std::move(*iv)};
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("key asset '" + std::string(source_) + "': " + what + " (offset " +
                                 std::to_string(pos_) + ")");
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    void Expect(char c) {
        if (Peek() != c || pos_ >= text_.size()) Fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    unsigned ReadHex4() {
        if (pos_ + 4 > text_.size()) Fail("incomplete \\u escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("bad \\u escape");
        }
        return value;
    }

    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string ReadString() {
        Expect('"');
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) Fail("unterminated string");
            char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) Fail("unterminated string");
            char e = text_[pos_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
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
            case 'u': {
                std::uint32_t cp = ReadHex4();
                if (cp >= 0xD800 && cp < 0xDC00) {
                    if (pos_ + 2 > text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u')
                        Fail("unpaired surrogate");
                    pos_ += 2;
                    std::uint32_t low = ReadHex4();
                    if (low < 0xDC00 || low >= 0xE000) Fail("unpaired surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp < 0xE000) {
                    Fail("unpaired surrogate");
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                Fail("bad escape");
            }
        }
    }

    std::string_view text_;
    std::string_view source_;
    std::size_t pos_ = 0;
};

} // namespace

KeyAsset KeyAssets::Load(const std::string& name) {
    const Loader& loader = CurrentLoader();
    return loader ? loader(name) : LoadFromFile(name);
}

KeyAssets::Loader KeyAssets::SetLoader(Loader loader) {
    Loader previous = std::move(CurrentLoader());
    CurrentLoader() = std::move(loader);
    return previous;
}

std::filesystem::path KeyAssets::AssetsRoot() {
    return engine::Application::dataPath();
}

KeyAsset KeyAssets::LoadFromFile(const std::string& name) {
    if (!IsValidName(name))
        throw std::invalid_argument("key asset name '" + name + "' is not a plain resource name");
    auto path = AssetsRoot() / "keys" / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("key asset '" + name + "' not found at " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("key asset '" + name + "': cannot read " + path.string());
    return Parse(text.str(), name);
}

KeyAsset KeyAssets::Parse(std::string_view json, std::string_view source) {
    return Reader(json, source).ReadAsset();
}

} // namespace KPlugin::Security
