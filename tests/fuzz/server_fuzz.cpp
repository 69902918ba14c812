// Requests from two players against a server in memory: JSON of any shape and size in any call, on paths of
// their own and of the other, with good and forged tokens. The server answers each one without failing, and
// the other player's board entry stays as it was.
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <unistd.h>

#include "backend/base/value.h"
#include "backend/server.h"

namespace {

using Backend::Request;
using Backend::Value;

constexpr const char* kMethods[] = {"GET", "PUT", "PATCH", "DELETE", "POST"};
constexpr const char* kPlaces[] = {
    "/leaderboard/{me}.json",
    "/leaderboard/{other}.json",
    "/leaderboard.json?orderBy=%22Level%22&limitToLast=3",
    "/{me}.json",
    "/.json",
    "/teams/teams/t1.json?ns=teams",
    "/teams_messages/t1/m.json?ns=teams",
    "/PlayerDataState/facebookcom_x.json?ns=players",
    "/identitytoolkit.googleapis.com/v1/accounts:update",
    "/identitytoolkit.googleapis.com/v1/accounts:lookup",
    "/identitytoolkit.googleapis.com/v1/accounts:delete",
    "/securetoken.googleapis.com/v1/token",
    "/social/login",
    "/x.json?ns=levels",
};

struct Player {
    std::string id, token;
};

Player SignUp(Backend::Server& server) {
    const Value session = Value::parse(
        server.Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}"}).body);
    return {session["localId"], session["idToken"]};
}

// A data folder whose signing key is made, which each input starts from: making a key takes far longer than
// the requests.
std::filesystem::path FreshFolder() {
    static const std::filesystem::path base = [] {
        const auto folder =
            std::filesystem::temp_directory_path() / fmt::format("stackmoor-fuzz-{}", getpid());
        std::filesystem::remove_all(folder);
        Backend::Server({.dataFolder = folder / "made"}).StoreSigningKey();
        std::atexit([] { std::filesystem::remove_all(base); });
        return folder;
    }();
    std::filesystem::remove_all(base / "input");
    std::filesystem::copy(base / "made", base / "input");
    return base / "input";
}

std::string Replace(std::string text, const std::string& name, const std::string& value) {
    for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
    return text;
}

}  // namespace

// Each request takes three bytes (who, what, where), then a body up to the next zero byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Backend::Server server({.dataFolder = FreshFolder(), .seed = 1});
    const Player players[] = {SignUp(server), SignUp(server)};
    const std::string entry = fmt::format("/leaderboard/{}.json?auth={}", players[1].id, players[1].token);
    const std::string kept =
        fmt::format(R"({{"User_ID":"{}","Level":7,"TimeStamp":0,"Location":""}})", players[1].id);
    if (server.Handle({"PUT", entry, kept}).status != Backend::Status::Ok) __builtin_trap();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t at = 0; at + 3 <= bytes.size();) {
        const Player& me = players[0];
        const bool forged = bytes[at] & 1;
        const std::string method = kMethods[uint8_t(bytes[at + 1]) % std::size(kMethods)];
        std::string target = kPlaces[uint8_t(bytes[at + 2]) % std::size(kPlaces)];
        const size_t end = std::min(bytes.find('\0', at + 3), bytes.size());
        const std::string body(bytes.substr(at + 3, end - at - 3));
        at = end + 1;
        target = Replace(Replace(target, "{me}", me.id), "{other}", players[1].id);
        const std::string token = forged ? me.token.substr(0, me.token.size() - 1) + "x" : me.token;
        if (target.ends_with(".json") || target.find(".json?") != std::string::npos) {
            target += (target.find('?') == std::string::npos ? "?auth=" : "&auth=") + token;
        }
        const bool wantsEtag = (bytes[at % size] & 2) != 0;
        const Backend::Response response = server.Handle({method, target, body, wantsEtag});
        if (response.status == Backend::Status::ServerError) __builtin_trap();
    }
    if (Value::parse(server.Handle({"GET", entry}).body) != Value::parse(kept)) __builtin_trap();
    return 0;
}
