/*
 * Reads and writes whole files in binary mode, so line endings stay as they are, and turns stream
 * failures into exceptions.
 */
#include "foundation/security/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace KPlugin::Security::Files {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string() + " for reading");
    std::ostringstream text;
    // For an empty file this sets the fail bit on text, not on in, so the result is an empty
    // string.
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return text.str();
}

std::string ReadAllText(const std::filesystem::path& path) {
    std::string text = ReadAll(path);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void WriteAll(const std::filesystem::path& path, engine::ByteSpan bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot open " + path.string() + " for writing");
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check after it also catches errors that appear only then,
    // such as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace KPlugin::Security::Files
