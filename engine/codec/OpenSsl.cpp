/*
 * Runs AES and DES in CBC mode and supplies the MD5 algorithm, all fetched from one private
 * OpenSSL library context. The first call to Cipher or Md5Digest builds that context through
 * Shared, and later calls only read from it. Crypt looks up its cipher there, checks the data
 * length, then runs set-up, update and final on a context of its own. Bad input data surfaces as
 * CodecError, while a missing algorithm or a failed set-up surfaces as std::runtime_error.
 */
#include "engine/codec/OpenSsl.h"

#include "engine/codec/CodecError.h"

#include <climits>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <stdexcept>
#include <string>

namespace engine::openssl {
namespace {

struct Library {
    OSSL_LIB_CTX* context = nullptr;
    OSSL_PROVIDER* defaultProvider = nullptr;
    OSSL_PROVIDER* legacyProvider = nullptr;
    // Indexed by the numeric value of Algorithm, so the fetch order in the constructor must match
    // the order of the enumerators.
    EVP_CIPHER* ciphers[4] = {};
    EVP_MD* md5 = nullptr;

    Library() {
        context = OSSL_LIB_CTX_new();
        if (!context) return;
        // Loading a provider explicitly turns off OpenSSL's implicit loading of the default one,
        // so both are named. Single DES comes from the legacy provider.
        defaultProvider = OSSL_PROVIDER_load(context, "default");
        legacyProvider = OSSL_PROVIDER_load(context, "legacy");
        // A fetch that fails leaves null, which is reported only when that algorithm is requested.
        // Without the legacy provider, AES and MD5 still work.
        ciphers[0] = EVP_CIPHER_fetch(context, "AES-128-CBC", nullptr);
        ciphers[1] = EVP_CIPHER_fetch(context, "AES-192-CBC", nullptr);
        ciphers[2] = EVP_CIPHER_fetch(context, "AES-256-CBC", nullptr);
        ciphers[3] = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
        md5 = EVP_MD_fetch(context, "MD5", nullptr);
        // A provider that failed to load leaves its reasons queued on this thread.
        ERR_clear_error();
    }

    // Releases in reverse order of dependence: the fetched algorithms, then their providers, then
    // the library context that holds them.
    ~Library() {
        for (EVP_CIPHER* cipher : ciphers)
            EVP_CIPHER_free(cipher);
        EVP_MD_free(md5);
        if (legacyProvider) OSSL_PROVIDER_unload(legacyProvider);
        if (defaultProvider) OSSL_PROVIDER_unload(defaultProvider);
        OSSL_LIB_CTX_free(context);
    }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

const Library& Shared() {
    // Initialisation of a local static is thread-safe, so concurrent first callers get one fully
    // built instance.
    static const Library library;
    return library;
}

const char* Name(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::Aes128Cbc:
        return "AES-128-CBC";
    case Algorithm::Aes192Cbc:
        return "AES-192-CBC";
    case Algorithm::Aes256Cbc:
        return "AES-256-CBC";
    case Algorithm::DesCbc:
        return "DES-CBC";
    }
    return "?";
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Empties this thread's OpenSSL error queue before throwing, so a later call does not find stale
// errors.
[[noreturn]] void Fail(const std::string& message) {
    ERR_clear_error();
    throw std::runtime_error(message);
}

} // namespace

const EVP_CIPHER* Cipher(Algorithm algorithm) {
    const EVP_CIPHER* cipher = Shared().ciphers[static_cast<int>(algorithm)];
    if (!cipher)
        throw std::runtime_error(std::string(Name(algorithm)) +
                                 " is not available from OpenSSL (is its provider installed?)");
    return cipher;
}

const EVP_MD* Md5Digest() {
    const EVP_MD* md = Shared().md5;
    if (!md) throw std::runtime_error("MD5 is not available from OpenSSL");
    return md;
}

Bytes Crypt(Algorithm algorithm, bool encrypt, bool padding, ByteSpan data, ByteSpan key,
            ByteSpan iv) {
    const EVP_CIPHER* cipher = Cipher(algorithm);
    const auto blockSize = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    // Only padded encryption takes any length. With AES, 20 bytes leave a remainder of 4 and are
    // refused for decryption or unpadded encryption. Empty data passes this check, but a padded
    // decryption of it fails at the final step.
    if ((!encrypt || !padding) && data.size() % blockSize != 0)
        throw CodecError(std::string(Name(algorithm)) + ": data of " + std::to_string(data.size()) +
                         " bytes is not a whole number of " + std::to_string(blockSize) +
                         "-byte blocks");
    // OpenSSL takes lengths as int. Leaving room for one block keeps both the cast below and the
    // sum of written and tail within range.
    if (data.size() > static_cast<std::size_t>(INT_MAX) - blockSize)
        throw std::invalid_argument(std::string(Name(algorithm)) + ": data is too large");

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) Fail("cannot create an OpenSSL cipher context");
    // Only pointers are passed, and OpenSSL reads as many key and IV bytes as the cipher defines,
    // so both spans must already have those sizes.
    if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0,
                           nullptr) != 1)
        Fail(std::string(Name(algorithm)) + ": cannot set up the cipher");
    // OpenSSL pads by default, so the unpadded mode depends on this call.
    EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0);

    // Padding adds at most one block, so this size is enough for either direction.
    Bytes out(data.size() + blockSize);
    int written = 0;
    if (!data.empty() && EVP_CipherUpdate(context.get(), out.data(), &written, data.data(),
                                          static_cast<int>(data.size())) != 1)
        Fail(std::string(Name(algorithm)) + ": cipher update failed");
    int tail = 0;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &tail) != 1) {
        ERR_clear_error();
        // With whole blocks checked above, the only way decryption fails here is the padding.
        throw CodecError(std::string(Name(algorithm)) + ": invalid padding (wrong key or data)");
    }
    // Trims the spare room. Encrypting 20 bytes with padded AES allocates 36; update writes 16,
    // final writes 16 more, and 32 remain.
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

} // namespace engine::openssl
