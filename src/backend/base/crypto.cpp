#include "backend/base/crypto.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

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

}  // namespace Backend
