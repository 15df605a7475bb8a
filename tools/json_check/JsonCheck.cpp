// json_check FILE...: reads each file with the framework's JSON reader and prints one line per
// file, "accept" or "reject: <message>". The verdicts are the output, so the exit status is 0
// whatever they are; only a missing argument is a usage error.

#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

using KPlugin::Data::Json::JToken;

std::optional<std::string> ReadFile(const char* path, std::string& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file) {
        error = std::generic_category().message(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    // A directory opens fine and fails only on the first read.
    if (std::ferror(file.get())) {
        error = std::generic_category().message(errno);
        return std::nullopt;
    }
    return text;
}

// Messages may quote the offending character, which can be a line break or another control
// character; escaping them keeps the one-line-per-file promise.
std::string OneLine(std::string_view message) {
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            line += escape;
        } else {
            line += c;
        }
    }
    return line;
}

std::string Verdict(const char* path) {
    std::string error;
    const std::optional<std::string> text = ReadFile(path, error);
    if (!text) return "reject: " + OneLine(error);
    try {
        // The reader gives no node, without an error, for a text that holds no object or
        // array (empty, white space, comments, a lone number): that is no JSON document.
        if (!JToken::Parse(*text)) return "reject: no JSON object or array in the text";
        return "accept";
    } catch (const std::exception& e) {
        return "reject: " + OneLine(e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: json_check FILE...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", Verdict(argv[i]).c_str());
    return 0;
}
