#include "backend/accounts/tokens.h"

#include <sstream>

#include "backend/base/crypto.h"

namespace Backend {
namespace {

constexpr size_t kIdLength = 28;

std::chrono::milliseconds Life(TokenKind kind) {
    // An anonymous player has no other way back into the account than the refresh token.
    if (kind == TokenKind::Refresh) return std::chrono::years(1000);
    // The test login is never asked for again, and deleting a linked account needs its token.
    if (kind == TokenKind::Social) return std::chrono::years(10);
    return kIdTokenLife;
}

}  // namespace

Tokens::Tokens(Sql& sql, Clock now, std::optional<uint64_t> seed) : _sql(sql), _now(std::move(now)) {
    _sql.RunScript("CREATE TABLE IF NOT EXISTS signing (key TEXT NOT NULL, idsMade INTEGER NOT NULL)");
    _sql.Run("INSERT INTO signing SELECT ?, 0 WHERE NOT EXISTS (SELECT 1 FROM signing)",
             {seed ? Digest(std::to_string(*seed)) : RandomKey()});
    _key = _sql.One("SELECT key FROM signing");
}

std::string Tokens::Issue(TokenKind kind, const std::string& subject, int64_t signedInAt) const {
    const std::string claims = fmt::format("{}.{}.{}", subject, signedInAt, _now() + Life(kind).count());
    return claims + "." + Sign(kind, claims);
}

std::optional<Claims> Tokens::Verify(TokenKind kind, const std::string& token) const {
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

std::string Tokens::NewId() {
    const Value count = _sql.One("UPDATE signing SET idsMade = idsMade + 1 RETURNING idsMade");
    return Signature(_key, "id " + count.dump()).substr(0, kIdLength);
}

std::string Tokens::Sign(TokenKind kind, const std::string& claims) const {
    return Signature(_key, fmt::format("token {} {}", static_cast<int>(kind), claims));
}

}  // namespace Backend
