#include "backend/accounts/tokens.h"

#include <sstream>

#include "backend/base/crypto.h"
#include "backend/base/jwt.h"

namespace Backend {
namespace {

constexpr size_t kIdLength = 28;
constexpr size_t kKeyIdLength = 40;
constexpr std::string_view kSocialAudience = "stackmoor-test-login";

std::chrono::milliseconds Life(TokenKind kind) {
    // An anonymous player has no other way back into the account than the refresh token, and an
    // installation has none back to its id.
    if (kind == TokenKind::Refresh || kind == TokenKind::InstallationRefresh) return std::chrono::years(1000);
    if (kind == TokenKind::Installation) return kInstallationTokenLife;
    // The test login is never asked for again, and deleting a linked account needs its token.
    return std::chrono::years(10);
}

}  // namespace

Tokens::Tokens(Sql& sql, std::string project, Clock now, std::optional<uint64_t> seed)
    : _sql(sql),
      _project(std::move(project)),
      _now(std::move(now)),
      _verifier(
          _project, [this] { return Key().set; }, _now) {
    _sql.RunScript(
        "CREATE TABLE IF NOT EXISTS signing (key TEXT NOT NULL, idsMade INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS signing_keys (id TEXT PRIMARY KEY, private TEXT NOT NULL)");
    _sql.Run("INSERT INTO signing SELECT ?, 0 WHERE NOT EXISTS (SELECT 1 FROM signing)",
             {seed ? Digest(std::to_string(*seed)) : RandomKey()});
    _secret = _sql.One("SELECT key FROM signing");
}

const Tokens::SigningKey& Tokens::Key() const {
    if (!_key.key.empty()) return _key;
    // Several servers may share the folder, each making a key of its own: the first one stored signs for all.
    if (_sql.Run("SELECT 1 FROM signing_keys LIMIT 1").empty()) {
        const std::string key = NewSigningKey();
        _sql.Run("INSERT INTO signing_keys SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM signing_keys)",
                 {Digest(key).substr(0, kKeyIdLength), key});
    }
    const auto rows = _sql.Run("SELECT id, private FROM signing_keys ORDER BY rowid LIMIT 1");
    _key = {rows.at(0).at(0), rows.at(0).at(1)};
    _key.set = {{"keys", Value::array({PublicKey(_key.key, _key.id)})}};
    return _key;
}

// The claims that the hosted issuer puts in its tokens, which the access rules and the SDKs read.
std::string Tokens::IdToken(const Session& session) const {
    const int64_t now = _now() / 1000;
    Value identities = Value::object();
    if (!session.provider.empty()) identities[session.provider] = Value::array({session.login});
    Value claims = {{"iss", IssuerOf(_project)},
                    {"aud", _project},
                    {"auth_time", session.signedInAt / 1000},
                    {"user_id", session.user},
                    {"sub", session.user},
                    {"iat", now},
                    {"exp", now + kIdTokenLife.count()},
                    {"firebase",
                     {{"identities", identities},
                      {"sign_in_provider", session.provider.empty() ? "anonymous" : session.provider}}}};
    if (!session.name.empty()) claims["name"] = session.name;
    if (session.provider.empty()) claims["provider_id"] = "anonymous";
    return SignToken(Key().key, Key().id, claims);
}

std::optional<Claims> Tokens::Verify(const std::string& idToken) const {
    return _verifier.Verify(idToken);
}

std::string Tokens::SocialToken(const std::string& identity, const std::string& name) const {
    const int64_t now = _now() / 1000;
    const Value claims = {
        {"iss", IssuerOf(_project)},
        {"aud", kSocialAudience},
        {"sub", identity},
        {"name", name},
        {"iat", now},
        {"exp", now + std::chrono::duration_cast<std::chrono::seconds>(Life(TokenKind::Social)).count()}};
    return SignToken(Key().key, Key().id, claims);
}

std::optional<Claims> Tokens::VerifySocial(const std::string& token) const {
    const auto claims = SignedClaims(Key().set, token);
    if (!claims || TextMember(*claims, "aud") != kSocialAudience || TextMember(*claims, "sub").empty()) {
        return std::nullopt;
    }
    const Value& expiresAt = Member(*claims, "exp");
    if (!expiresAt.is_number_integer() || expiresAt.get<int64_t>() * 1000 <= _now()) return std::nullopt;
    return Claims{TextMember(*claims, "sub"), 0, expiresAt.get<int64_t>() * 1000, *claims};
}

std::string Tokens::Issue(TokenKind kind, const std::string& subject, int64_t signedInAt) const {
    const std::string claims = fmt::format("{}.{}.{}", subject, signedInAt, _now() + Life(kind).count());
    return claims + "." + Sign(kind, claims);
}

std::optional<Claims> Tokens::Verify(TokenKind kind, const std::string& token) const {
    // Test logins given out before their tokens were JWTs are still good.
    if (kind == TokenKind::Social && std::ranges::count(token, '.') == 2) {
        if (auto claims = VerifySocial(token)) return claims;
    }
    const size_t lastDot = token.rfind('.');
    if (lastDot == std::string::npos) return std::nullopt;
    std::string text = token.substr(0, lastDot);
    if (!SameSecret(token.substr(lastDot + 1), Sign(kind, text))) return std::nullopt;

    std::ranges::replace(text, '.', ' ');
    Claims claims;
    std::istringstream(text) >> claims.subject >> claims.signedInAt >> claims.expiresAt;
    if (claims.expiresAt <= _now()) return std::nullopt;
    return claims;
}

Value Tokens::Certificates() const {
    return {{Key().id, Certificate(Key().key, "stackmoor-" + _project)}};
}

std::string Tokens::NewId() {
    const Value count = _sql.One("UPDATE signing SET idsMade = idsMade + 1 RETURNING idsMade");
    return Signature(_secret, "id " + count.dump()).substr(0, kIdLength);
}

std::string Tokens::Sign(TokenKind kind, const std::string& claims) const {
    // The kinds were numbered from 1 when id tokens were signed this way too; tokens already given out keep.
    return Signature(_secret, fmt::format("token {} {}", static_cast<int>(kind) + 1, claims));
}

}  // namespace Backend
