/*
 * Registers installation ids and renews their tokens. No list of installations is kept here: an id
 * is only checked for its form, and from then on a signed token naming it as subject is the proof.
 * Registration hands out both kinds of token, renewal takes the refresh kind, and Proves takes the
 * short-lived kind.
 */
#include "backend/installations.h"

#include <regex>

namespace Backend {
namespace {

constexpr std::string_view kRenewal = "/authTokens:generate";
constexpr std::string_view kScheme = "FIS_v2 ";

// 22 letters of URL-safe Base64, the first four bits 0111.
bool IsId(const std::string& id) {
    // The letters c to f stand for 28 to 31 in Base64, 011100 to 011111, which fixes the first
    // four bits and leaves two free. The expression is compiled once, at the first call.
    static const std::regex kId("[c-f][A-Za-z0-9_-]{21}");
    return std::regex_match(id, kId);
}

}  // namespace

Response Refused(Status status, const char* code, const std::string& message) {
    const Value error = {{"code", static_cast<int>(status)}, {"message", message}, {"status", code}};
    return {status, Value{{"error", error}}.dump()};
}

Response Installations::Handle(const Request& request, std::string_view rest) const {
    if (request.method != "POST")
        return Refused(Status::WrongMethod, "INVALID_ARGUMENT", "Method not allowed");
    if (rest.empty()) {
        // An empty body, or one that is no object, ends up as an empty id and gets the same
        // refusal as a malformed one.
        const Value body = ParseValue(request.body.empty() ? "{}" : request.body);
        const std::string id = body.is_object() ? TextMember(body, "fid") : "";
        if (!IsId(id)) return Refused(Status::BadRequest, "INVALID_ARGUMENT", "Invalid installation id");
        const Value answer = {{"name", "installations/" + id},
                              {"fid", id},
                              {"refreshToken", _tokens.Issue(TokenKind::InstallationRefresh, id, 0)},
                              {"authToken", AuthToken(id)}};
        return {.body = answer.dump()};
    }
    if (!rest.starts_with('/') || !rest.ends_with(kRenewal))
        return Refused(Status::NotFound, "NOT_FOUND", "Not found");
    // Cuts the leading slash and the 20 letters of the suffix: "/abc/authTokens:generate" has 24,
    // so 3 are kept, "abc".
    const std::string id(rest.substr(1, rest.size() - 1 - kRenewal.size()));
    const auto claims =
        request.authorization.starts_with(kScheme)
            ? _tokens.Verify(TokenKind::InstallationRefresh, request.authorization.substr(kScheme.size()))
            : std::nullopt;
    // The token must name the id in the path, so that one installation cannot renew for another.
    if (!claims || claims->subject != id) {
        return Refused(Status::Unauthorized, "UNAUTHENTICATED",
                       "The refresh token is not this installation's");
    }
    return {.body = AuthToken(id).dump()};
}

bool Installations::Proves(const std::string& id, const std::string& token) const {
    const auto claims = _tokens.Verify(TokenKind::Installation, token);
    return claims && claims->subject == id;
}

Value Installations::AuthToken(const std::string& id) const {
    return {{"token", _tokens.Issue(TokenKind::Installation, id, 0)},
            {"expiresIn", std::to_string(kInstallationTokenLife.count()) + "s"}};
}

}  // namespace Backend
