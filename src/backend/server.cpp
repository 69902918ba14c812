#include "backend/server.h"

#include <chrono>

#include "backend/accounts/accounts_api.h"
#include "backend/country.h"
#include "backend/database/database_api.h"
#include "backend/database/read_cache.h"
#include "backend/served_config.h"

namespace Backend {
namespace {

constexpr std::string_view kAccountsRoute = "/identitytoolkit.googleapis.com/v1/accounts:";
constexpr std::string_view kTokenRoute = "/securetoken.googleapis.com/v1/token";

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
          database(sql, accounts, tokens, now, options.readCache.get()) {}

    Response Route(const Request& request) {
        if (request.body.size() > kLargestBody) throw Refusal(Status::TooLarge, "The body is too large");
        const Url url = ParseUrl(request.target);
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
    Response response = Guarded([&] { return _services->Route(request); });
    _services->database.Settle();
    return response;
}

std::vector<Response> Server::HandleAll(const std::vector<Request>& requests) {
    std::vector<Response> responses;
    const Response failure = Guarded([&] {
        _services->sql.Atomically([&] {
            for (const Request& request : requests) {
                responses.push_back(Guarded([&] { return _services->Route(request); }));
            }
        });
        return Response{};
    });
    _services->database.Settle();
    if (failure.status != Status::Ok) responses.assign(requests.size(), failure);
    return responses;
}

std::shared_ptr<EventStream> Server::Listen(const Request& request, Response& refusal) {
    std::shared_ptr<EventStream> stream;
    refusal = Guarded([&] {
        stream = _services->database.Listen(ParseUrl(request.target));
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
