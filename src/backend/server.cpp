#include "backend/server.h"

#include <chrono>

#include "backend/accounts/accounts_api.h"
#include "backend/base/fetched_keys.h"
#include "backend/country.h"
#include "backend/database/database_api.h"
#include "backend/database/read_cache.h"
#include "backend/database/shared_stream.h"
#include "backend/served_config.h"

namespace Backend {
namespace {

constexpr std::string_view kAccountsRoute = "/identitytoolkit.googleapis.com/v1/accounts:";
constexpr std::string_view kTokenRoute = "/securetoken.googleapis.com/v1/token";
// Where the hosted issuer publishes the keys that check its id tokens; this backend publishes its own there.
constexpr std::string_view kCertificatesRoute =
    "/robot/v1/metadata/x509/securetoken@system.gserviceaccount.com";
constexpr std::string_view kInstallationsRoute = "/firebaseinstallations.googleapis.com/v1/projects/";
constexpr std::string_view kConfigRoute = "/firebaseremoteconfig.googleapis.com/v1/projects/";
constexpr std::string_view kConfigFetch = "/namespaces/firebase:fetch";
constexpr std::string_view kKeysRoute = "/service_accounts/v1/jwk/securetoken@system.gserviceaccount.com";

int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The folder holds the signing key and the password hashes, so it is for its owner alone. Something of
// another kind where the folder or its database should be can never be opened, as much as a file of torn
// pages.
std::string PrepareFile(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return ":memory:";
    std::error_code unknown;
    if (fs::exists(folder, unknown) && !fs::is_directory(folder, unknown))
        throw DamagedData(folder.string() + " is not a folder");
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    const fs::path file = folder / "backend.sqlite";
    if (fs::exists(file, unknown) && !fs::is_regular_file(file, unknown))
        throw DamagedData(file.string() + " is not a file");
    return file;
}

// What follows the project's name in a path of the hosted services' form, ".../projects/<project>/...".
std::string_view AfterProject(std::string_view path, std::string_view route) {
    path.remove_prefix(route.size());
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash);
}

// A function's path on the functions emulator, as on this backend: "/<project>/<region>/<name>".
bool IsFunction(std::string_view path, std::string_view name) {
    return path.ends_with(name) && std::ranges::count(path, '/') == 3 &&
           path.substr(path.rfind('/') + 1) == name;
}

// The keys stay while the data folder does; a verifier may keep them for as long as it says.
Response PublishedKeys(const Value& keys) {
    return {.body = keys.dump(),
            .headers = "Cache-Control: public, max-age=21600, must-revalidate, no-transform\r\n"};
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
          tokens(sql, options.project, now, options.seed),
          accounts(sql, tokens, now),
          accountsApi(sql, accounts, tokens, options.project, now),
          installations(tokens),
          database(sql, tokens, VerifyWith(TokenIssuer(), accounts, options.issuerKeys.empty()),
                   RulesOf(options), now, options.readCache.get()) {}

    static Rules::Texts RulesOf(const ServerOptions& options) {
        return options.rules.empty() ? Rules::Shipped() : Rules::Read(options.rules);
    }

    // The account service whose id tokens the database takes: this backend's own, or another issuer that
    // publishes its keys, so that accounts and database can move to the hosted services one at a time.
    const IdTokenVerifier& TokenIssuer() {
        if (options.issuerKeys.empty()) return tokens;
        issuerKeys.emplace(options.issuerKeys, now);
        return issuer.emplace(
            options.project, [this] { return issuerKeys->Get(); }, now);
    }

    // The one place where the database learns who sent a token: the rules' auth, from the token's claims.
    // Another issuer's accounts are not here. Of this backend's own, a deleted account's token is good for
    // nothing, and a token names only the login that its account holds now, not one unlinked since.
    static VerifyIdToken VerifyWith(const IdTokenVerifier& verifier, Accounts& accounts, bool isOwnIssuer) {
        return [&verifier, &accounts, isOwnIssuer](const std::string& token) -> std::optional<Value> {
            auto claims = verifier.Verify(token);
            if (!claims) return std::nullopt;
            Value& firebase = claims->token["firebase"];
            if (isOwnIssuer) {
                if (!accounts.Find(claims->subject)) return std::nullopt;
                const auto identity = accounts.LinkedIdentity(claims->subject);
                firebase["identities"] = Value::object();
                if (identity) firebase["identities"][std::string(kSocialProvider)] = {identity->id};
            }
            const Value provider = Member(firebase, "sign_in_provider");
            return Value{{"uid", claims->subject}, {"provider", provider}, {"token", claims->token}};
        };
    }

    Response Route(const Request& request) {
        if (request.body.size() > kLargestBody) throw Refusal(Status::TooLarge, "The body is too large");
        const Url url = ParseUrl(request.target);
        // A browser asks before it sends a request of another origin; the transport adds what it may send.
        if (request.method == "OPTIONS") return {.status = Status::NoContent};
        if (url.path.ends_with(".json")) return database.Handle(request, url);
        if (url.path == kKeysRoute) return PublishedKeys(tokens.KeySet());
        if (url.path == kCertificatesRoute) return PublishedKeys(tokens.Certificates());
        if (IsFunction(url.path, "verifyIDToken")) {
            const IdTokenVerifier& verifier = issuer ? *issuer : static_cast<const IdTokenVerifier&>(tokens);
            const auto isSignedIn = [&](const std::string& token) {
                return VerifyWith(verifier, accounts, !issuer)(token).has_value();
            };
            return CountryLookup(request, options.country, options.saveKey, isSignedIn);
        }
        if (url.path.starts_with(kInstallationsRoute)) {
            const std::string_view rest = AfterProject(url.path, kInstallationsRoute);
            if (rest.starts_with("/installations")) return installations.Handle(request, rest.substr(14));
        }
        if (url.path.starts_with(kConfigRoute) && AfterProject(url.path, kConfigRoute) == kConfigFetch) {
            if (request.method != "POST") throw Refusal(Status::WrongMethod, "Method not allowed");
            return ServedConfig(options, installations, request.body);
        }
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
    Installations installations;
    std::optional<FetchedKeys> issuerKeys;
    std::optional<PublishedKeysVerifier> issuer;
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
        const Url url = ParseUrl(request.target);
        if (url.path != kSharedStreamRoute) {
            stream = _services->database.Listen(request, url);
        } else if (request.method != "POST") {
            throw Refusal(Status::WrongMethod, "Method not allowed");
        } else {
            stream = ListenTogether(request, [this](const Request& one, Response& refused) {
                return Listen(one, refused);  // A GET, so never another shared stream.
            });
        }
        return Response{};
    });
    return stream;
}

void Server::StoreSigningKey() {
    _services->tokens.KeySet();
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
