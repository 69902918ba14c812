#include "backend/base/jwt.h"

#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace Backend {
namespace {

constexpr int kKeyBits = 2048;
constexpr long kCertificateSeconds = 10L * 365 * 24 * 3600;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Bio = Owned<BIO, BIO_free_all>;
using Number = Owned<BIGNUM, BN_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

template <class T>
T Checked(T result) {
    if (!result) throw std::runtime_error("OpenSSL failed");
    return result;
}

Key ReadPrivateKey(const std::string& pem) {
    const Bio bio(Checked(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()))));
    return Key(Checked(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)));
}

std::string Bytes(const BIGNUM* number) {
    std::string bytes(BN_num_bytes(number), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

std::string NumberOf(const EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    Checked(EVP_PKEY_get_bn_param(key, name, &number));
    const Number owned(number);
    return Base64Url(Bytes(number));
}

// Nothing for a JWK that is no RSA key.
Key ReadPublicKey(const Value& jwk) {
    const auto n = FromBase64Url(TextMember(jwk, "n")), e = FromBase64Url(TextMember(jwk, "e"));
    if (TextMember(jwk, "kty") != "RSA" || !n || !e || n->empty() || e->empty()) return nullptr;
    const auto number = [](const std::string& bytes) {
        return Number(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()), nullptr));
    };
    const Number modulus = number(*n), exponent = number(*e);
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> build(Checked(OSSL_PARAM_BLD_new()));
    Checked(OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()));
    Checked(OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()));
    const Owned<OSSL_PARAM, OSSL_PARAM_free> params(Checked(OSSL_PARAM_BLD_to_param(build.get())));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(
        Checked(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)));
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        return nullptr;
    }
    return Key(key);
}

bool Verifies(EVP_PKEY* key, std::string_view text, const std::string& signature) {
    const DigestContext context(Checked(EVP_MD_CTX_new()));
    return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(text.data()),
                            text.size()) == 1;
}

// The text that `write` puts into a memory BIO.
template <class Write>
std::string Pem(Write write) {
    const Bio bio(Checked(BIO_new(BIO_s_mem())));
    Checked(write(bio.get()));
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return {data, static_cast<size_t>(length)};
}

std::optional<Value> ParsePart(std::string_view part) {
    const auto text = FromBase64Url(part);
    if (!text) return std::nullopt;
    Value value = Value::parse(*text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

}  // namespace

std::string NewSigningKey() {
    const Key key(Checked(EVP_RSA_gen(kKeyBits)));
    return Pem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

std::string Certificate(const std::string& privateKey, const std::string& name) {
    const Key key = ReadPrivateKey(privateKey);
    const Owned<X509, X509_free> certificate(Checked(X509_new()));
    X509* made = certificate.get();
    Checked(X509_set_version(made, 2));
    Checked(ASN1_INTEGER_set(X509_get_serialNumber(made), 1));
    Checked(X509_gmtime_adj(X509_getm_notBefore(made), 0));
    Checked(X509_gmtime_adj(X509_getm_notAfter(made), kCertificateSeconds));
    X509_NAME* subject = X509_get_subject_name(made);
    Checked(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0));
    Checked(X509_set_issuer_name(made, subject));
    Checked(X509_set_pubkey(made, key.get()));
    Checked(X509_sign(made, key.get(), EVP_sha256()) > 0);
    return Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, made); });
}

Value PublicKey(const std::string& privateKey, const std::string& keyId) {
    const Key key = ReadPrivateKey(privateKey);
    return {{"kty", "RSA"},
            {"alg", "RS256"},
            {"use", "sig"},
            {"kid", keyId},
            {"n", NumberOf(key.get(), OSSL_PKEY_PARAM_RSA_N)},
            {"e", NumberOf(key.get(), OSSL_PKEY_PARAM_RSA_E)}};
}

std::string SignToken(const std::string& privateKey, const std::string& keyId, const Value& claims) {
    const Value header = {{"alg", "RS256"}, {"kid", keyId}, {"typ", "JWT"}};
    const std::string text = Base64Url(header.dump()) + "." + Base64Url(claims.dump());
    const Key key = ReadPrivateKey(privateKey);
    const DigestContext context(Checked(EVP_MD_CTX_new()));
    size_t length = 0;
    Checked(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    Checked(EVP_DigestSign(context.get(), nullptr, &length, bytes, text.size()) == 1);
    std::string signature(length, '\0');
    Checked(EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, bytes,
                           text.size()) == 1);
    signature.resize(length);
    return text + "." + Base64Url(signature);
}

std::optional<Value> SignedClaims(const Value& keySet, const std::string& token) {
    const size_t first = token.find('.'), last = token.rfind('.');
    if (first == std::string::npos || first == last) return std::nullopt;
    const auto header = ParsePart(std::string_view(token).substr(0, first));
    const auto signature = FromBase64Url(std::string_view(token).substr(last + 1));
    if (!header || !signature || TextMember(*header, "alg") != "RS256") return std::nullopt;
    const Value& keys = Member(keySet, "keys");
    if (!keys.is_array()) return std::nullopt;
    for (const Value& jwk : keys) {
        if (!jwk.is_object() || TextMember(jwk, "kid") != TextMember(*header, "kid")) continue;
        const Key key = ReadPublicKey(jwk);
        if (key && Verifies(key.get(), std::string_view(token).substr(0, last), *signature)) {
            return ParsePart(std::string_view(token).substr(first + 1, last - first - 1));
        }
    }
    return std::nullopt;
}

std::string Base64Url(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        count += 8;
        while (count >= 6) text += kAlphabet[(bits >> (count -= 6)) & 63];
    }
    if (count > 0) text += kAlphabet[(bits << (6 - count)) & 63];
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char letter : text) {
        if (letter == '=') break;
        const size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) bytes += static_cast<char>((bits >> (count -= 8)) & 0xff);
    }
    return bytes;
}

}  // namespace Backend
