#include "backend/server.h"

#include <chrono>

#include "backend/accounts/accounts_api.h"
#include "backend/country.h"
#include "backend/database/database_api.h"
#include "backend/served_config.h"

namespace Backend {
namespace {

constexpr std::string_view kAccountsRoute = "/identitytoolkit.googleapis.com/v1/accounts:";
constexpr std::string_view kTokenRoute = "/securetoken.googleapis.com/v1/token";
constexpr const char* kSocialProvider = "facebook.com";

int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The folder holds the signing key and the password hashes, so it is for its owner alone.
std::string PrepareFile(const std::filesystem::path& folder) {
    if (folder.empty()) return ":memory:";
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return folder / "backend.sqlite";
}

Response Answer(const Value& body) {
    return {.body = body.dump()};
}

template <class Handler>
Response Guarded(Handler handler) {
    try {
        return handler();
    } catch (const Refusal& refusal) {
        return refusal.ToResponse();
    } catch (const std::exception& error) {
        fmt::print(stderr, "Backend failure: {}\n", error.what());
        return Refusal(Status::ServerError, "Internal error").ToResponse();
    }
}

}  // namespace

struct Server::Services {
    explicit Services(ServerOptions given)
        : options(std::move(given)),
          now(options.now ? options.now : SystemTime),
          sql(PrepareFile(options.dataFolder), options.waitForDisk),
          tokens(sql, now, options.seed),
          accounts(sql, tokens, now),
          accountsApi(sql, accounts, tokens, now),
          database(sql, tokens, VerifyWith(tokens, accounts), RulesOf(options), now) {}

    static Rules::Texts RulesOf(const ServerOptions& options) {
        return options.rulesFolder.empty() ? Rules::Shipped() : Rules::Read(options.rulesFolder);
    }

    // The one place where the database learns who sent a token. The claims are those that the account
    // service's own tokens carry; a deleted account's token is good for nothing.
    static VerifyIdToken VerifyWith(const Tokens& tokens, Accounts& accounts) {
        return [&tokens, &accounts](const std::string& token) -> std::optional<Value> {
            const auto claims = tokens.Verify(TokenKind::Id, token);
            if (!claims || !accounts.Find(claims->subject)) return std::nullopt;
            const auto identity = accounts.LinkedIdentity(claims->subject);
            const std::string provider = identity ? kSocialProvider : "anonymous";
            Value identities = Value::object();
            if (identity) identities[kSocialProvider] = {identity->id};
            const Value firebase = {{"identities", identities}, {"sign_in_provider", provider}};
            return Value{{"uid", claims->subject},
                         {"provider", provider},
                         {"token",
                          {{"sub", claims->subject},
                           {"auth_time", claims->signedInAt / 1000},
                           {"exp", claims->expiresAt / 1000},
                           {"firebase", firebase}}}};
        };
    }

    Response Route(const Request& request) {
        if (request.body.size() > kLargestBody) throw Refusal(Status::TooLarge, "The body is too large");
        const Url url = ParseUrl(request.target);
        // A browser asks before it sends a request of another origin; the transport adds what it may send.
        if (request.method == "OPTIONS") return {.status = Status::NoContent};
        if (url.path == "/.info.json") return Answer({{"serverTime", now()}});
        if (url.path.ends_with(".json")) return database.Handle(request, url);
        if (url.path == "/remote-config") return {.body = ServedConfig(options)};
        if (url.path == "/verifyIDToken") return {.body = CountryAnswer(options.country)};
        if (request.method == "POST") {
            if (url.path == kTokenRoute) return accountsApi.Refresh(request.body);
            if (url.path == "/social/login") return accountsApi.SocialLogin(request.body);
            if (url.path.starts_with(kAccountsRoute)) {
                return accountsApi.Handle(url.path.substr(kAccountsRoute.size()), request.body);
            }
        }
        throw Refusal(Status::NotFound, "Not found");
    }

    ServerOptions options;
    Clock now;
    Sql sql;
    Tokens tokens;
    Accounts accounts;
    AccountsApi accountsApi;
    DatabaseApi database;
};

Server::Server(ServerOptions options) : _services(std::make_unique<Services>(std::move(options))) {}
Server::~Server() = default;

Response Server::Handle(const Request& request) {
    return Guarded([&] { return _services->Route(request); });
}

std::shared_ptr<EventStream> Server::Listen(const Request& request, Response& refusal) {
    std::shared_ptr<EventStream> stream;
    refusal = Guarded([&] {
        stream = _services->database.Listen(request, ParseUrl(request.target));
        return Response{};
    });
    return stream;
}

void Server::KeepAlive() {
    _services->database.KeepAlive();
}

std::string Server::Read(const std::string& instance, const std::string& path) {
    return _services->database.OperatorRead(Locate(instance, path)).dump();
}

void Server::Write(const std::string& instance, const std::string& path, const std::string& json) {
    _services->database.OperatorWrite(Locate(instance, path), ParseValue(json));
}

}  // namespace Backend
