/*
 * Turns text, bytes or a file into an MD5 digest in hexadecimal; the text overload forwards its
 * bytes, while a file is fed to one hasher in 64 KiB pieces.
 */
#include "foundation/security/MD5Util.h"

#include "engine/codec/Md5.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace KPlugin::Security {

std::string MD5Util::GetMD5(std::string_view text) {
    return GetMD5(engine::AsBytes(text));
}

std::string MD5Util::GetMD5(engine::ByteSpan bytes) {
    return engine::Md5::ToHex(engine::Md5::Hash(bytes));
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string() + " for reading");
    engine::Md5 md5;
    std::array<char, 64 * 1024> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short; gcount() gives the bytes it did deliver, so the
        // tail is hashed too.
        md5.Update({reinterpret_cast<const std::uint8_t*>(buffer.data()),
                    static_cast<std::size_t>(in.gcount())});
    }
    // Reaching the end sets the fail bit as well, so only bad() tells a read error from a normal
    // finish.
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return engine::Md5::ToHex(md5.Final());
}

bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

} // namespace KPlugin::Security
