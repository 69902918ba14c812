#include "backend/base/crypto.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "backend/base/jwt.h"

namespace Backend {
namespace {

constexpr int kPasswordRounds = 100'000;

using Block = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Runs a library call that fills a block and reports success.
template <class Fill>
std::string Hex(Fill fill) {
    Block block;
    if (!fill(block.data())) throw std::runtime_error("OpenSSL failed");
    return fmt::format("{:02x}", fmt::join(block, ""));
}

}  // namespace

std::string Digest(std::string_view text) {
    return Hex([&](unsigned char* out) { return SHA256(Bytes(text), text.size(), out); });
}

std::string Signature(std::string_view key, std::string_view text) {
    return Hex([&](unsigned char* out) {
        return HMAC(EVP_sha256(), key.data(), key.size(), Bytes(text), text.size(), out, nullptr);
    });
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    return Hex([&](unsigned char* out) {
        return PKCS5_PBKDF2_HMAC(password.data(), password.size(), Bytes(salt), salt.size(), kPasswordRounds,
                                 EVP_sha256(), sizeof(Block), out);
    });
}

std::string RandomKey() {
    return Hex([](unsigned char* out) { return RAND_bytes(out, sizeof(Block)) == 1; });
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> DecipherWithSaveKey(std::string_view base64, std::string_view key) {
    std::string url(base64);
    std::ranges::replace(url, '+', '-');
    std::ranges::replace(url, '/', '_');
    const auto sealed = FromBase64Url(url.substr(0, url.find_last_not_of('=') + 1));
    if (!sealed || sealed->empty() || sealed->size() > 65'536) return std::nullopt;
    unsigned char digest[MD5_DIGEST_LENGTH];
    EVP_Digest(key.data(), key.size(), digest, nullptr, EVP_md5(), nullptr);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    std::string text(sealed->size() + EVP_MAX_BLOCK_LENGTH, 0);
    int body = 0, tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(text.data());
    if (!context || !EVP_DecryptInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, digest, nullptr) ||
        !EVP_DecryptUpdate(context.get(), out, &body, Bytes(*sealed), static_cast<int>(sealed->size())) ||
        !EVP_DecryptFinal_ex(context.get(), out + body, &tail)) {
        return std::nullopt;
    }
    text.resize(body + tail);
    return text;
}

}  // namespace Backend
