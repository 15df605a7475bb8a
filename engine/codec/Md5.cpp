/*
 * Computes MD5 digests through OpenSSL's EVP interface, over a stream of pieces or one buffer. The
 * constructor starts a digest context, Update feeds it, and Final reads the result and starts the
 * context again. A moved-from instance holds no state, and both Update and Final reject it with
 * std::logic_error.
 */
#include "engine/codec/Md5.h"

#include "engine/codec/OpenSsl.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace engine {

struct Md5::State {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(context); }

    void Start() {
        // A failed allocation in the field initialiser leaves the context null and is reported
        // here too.
        if (!context || EVP_DigestInit_ex2(context, openssl::Md5Digest(), nullptr) != 1) {
            ERR_clear_error();
            throw std::runtime_error("MD5: cannot set up the digest");
        }
    }
};

Md5::Md5() : state_(std::make_unique<State>()) {
    state_->Start();
}
Md5::~Md5() = default;
Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;

void Md5::Update(ByteSpan bytes) {
    if (!state_) throw std::logic_error("MD5: the digest was moved from");
    if (bytes.empty()) return;
    if (EVP_DigestUpdate(state_->context, bytes.data(), bytes.size()) != 1) {
        ERR_clear_error();
        throw std::runtime_error("MD5: digest update failed");
    }
}

Md5::Digest Md5::Final() {
    if (!state_) throw std::logic_error("MD5: the digest was moved from");
    Digest digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(state_->context, digest.data(), &size) != 1 || size != digest.size()) {
        ERR_clear_error();
        throw std::runtime_error("MD5: digest final failed");
    }
    // A finalised context accepts no more data until it is initialised again, so this makes the
    // object reusable.
    state_->Start();
    return digest;
}

Md5::Digest Md5::Hash(ByteSpan bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.Final();
}

std::string Md5::ToHex(const Digest& digest) {
    constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (std::uint8_t b : digest) {
        // High nibble first: 0xaf gives "a", then "f".
        out += hex[b >> 4];
        out += hex[b & 0xf];
    }
    return out;
}

} // namespace engine
