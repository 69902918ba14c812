/*
 * Wraps OpenSSL's digests, Base64 and ciphers in functions from string to string, where Require
 * turns a failed step into a CipherError. A Cipher serves for one pass: it is set up and run once,
 * and for sealed data it is asked for its tag after the run or told it before. Seal and Unseal
 * both draw the key from the password by SHA-256, so a password may have any length.
 */
#include "platform/storage/ciphers.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Platform {
namespace {

// Sealed data is the signature, a nonce, the cipher text and the tag.
constexpr std::string_view kSignature = "SMR1";
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Size(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool isOk, const char* problem = "the cipher failed") {
    if (!isOk) throw CipherError(problem);
}

std::string Digest(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), 0);
    Require(EVP_Digest(data.data(), data.size(), Buffer(digest), nullptr, kind, nullptr));
    return digest;
}

class Cipher {
public:
    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view nonce = {}) {
        // OpenSSL gets no length with the key and reads as many bytes as the cipher needs, so a
        // shorter one would be read past its end.
        Require(Size(key) == EVP_CIPHER_get_key_length(kind), "the key has the wrong length");
        Require(EVP_CipherInit_ex(_context.get(), kind, nullptr, Bytes(key), Bytes(nonce),
                                  direction == Direction::Encrypt));
    }

    std::string Run(std::string_view data) {
        // Padding can add up to one block: 10 bytes under triple DES come out as 16, 8 from the
        // update and 8 from the final step.
        std::string output(data.size() + EVP_MAX_BLOCK_LENGTH, 0);
        int body = 0;
        int tail = 0;
        Require(EVP_CipherUpdate(_context.get(), Buffer(output), &body, Bytes(data), Size(data)));
        Require(EVP_CipherFinal_ex(_context.get(), Buffer(output) + body, &tail),
                "the data is damaged or the key is wrong");
        output.resize(body + tail);
        return output;
    }

    std::string Tag() {
        std::string tag(kTagSize, 0);
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_GET_TAG, Size(tag), tag.data()));
        return tag;
    }

    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_SET_TAG, Size(tag), tag.data()));
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free};
};

}  // namespace

std::string Md5(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string ToBase64(std::string_view data) {
    // Every three bytes begun give four characters, and EVP_EncodeBlock adds a zero: 5 bytes need
    // 9, of which 8 stay.
    std::string text((data.size() + 2) / 3 * 4 + 1, 0);
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(data), Size(data)));
    return text;
}

std::string FromBase64(std::string_view text) {
    if (text.empty()) return {};
    std::string data(text.size(), 0);
    const int size = EVP_DecodeBlock(Buffer(data), Bytes(text), Size(text));
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, and less 2 leaves the one byte
    // M. For bad text it gives -1, which fails the check below.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Require(size >= padding, "the text is not Base64");
    data.resize(size - padding);
    return data;
}

std::string TripleDesEncrypt(std::string_view data, std::string_view key) {
    return Cipher(EVP_des_ede_ecb(), Direction::Encrypt, key).Run(data);
}

std::string TripleDesDecrypt(std::string_view data, std::string_view key) {
    return Cipher(EVP_des_ede_ecb(), Direction::Decrypt, key).Run(data);
}

std::string Seal(std::string_view data, std::string_view password) {
    std::string nonce(kNonceSize, 0);
    Require(RAND_bytes(Buffer(nonce), Size(nonce)) == 1);
    Cipher cipher(EVP_aes_256_gcm(), Direction::Encrypt, Digest(EVP_sha256(), password), nonce);
    // Run has a statement of its own because the tag exists only after it, and the operands of +
    // may be evaluated in any order.
    const std::string body = cipher.Run(data);
    return std::string(kSignature) + nonce + body + cipher.Tag();
}

std::string Unseal(std::string_view sealed, std::string_view password) {
    // The shortest sealed text has 4 + 12 + 16 = 32 bytes, with nothing inside; with less, the
    // subtractions below could wrap around.
    Require(sealed.starts_with(kSignature) && sealed.size() >= kSignature.size() + kNonceSize + kTagSize,
            "the data is damaged");
    sealed.remove_prefix(kSignature.size());
    Cipher cipher(EVP_aes_256_gcm(), Direction::Decrypt, Digest(EVP_sha256(), password),
                  sealed.substr(0, kNonceSize));
    // The final step in Run compares this tag and throws on a mismatch, so altered text is not
    // returned.
    cipher.ExpectTag(std::string(sealed.substr(sealed.size() - kTagSize)));
    return cipher.Run(sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize));
}

}  // namespace Platform
