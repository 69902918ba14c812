// The database's REST protocol as its hosted reference describes it, request by request.
#include <fstream>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/backend_process.h"
#include "backend/server.h"

namespace Backend {
namespace {

using testing::HasSubstr;

// The keys 9 and 10 share a Level, so ties must be broken by key. The keys under "near" sort close
// to "a/": a space and "-" come before the slash and "0" after it, so they mix with the children
// of "a" wherever paths are compared as text.
constexpr const char* kStored = R"({
    "scores": {"a": {"Level": 3, "info": {"rank": 2}}, "b": {"Level": 1, "info": {"rank": 3}},
               "c": {"Level": 2, "info": {"rank": 1}}, "10": {"Level": 5}, "9": {"Level": 5}},
    "values": {"x": 3, "y": 1, "z": "t"},
    "near": {"a": {"b": 1}, "a 1": false, "a-b": 2, "a0": {"c": {"d": 3}}}})";

// Requests go straight to a server in the same process, without a socket. Each test gets a fresh
// server, filled with kStored, and the token of one signed-up user.
class RestTest : public testing::Test {
protected:
    RestTest()
        : server({.rules = WriteOpenRules(std::filesystem::temp_directory_path() /
                                          fmt::format("rest-rules-{}", getpid())),
                  .now = [this] { return now; },
                  .seed = 1}) {
        server.Write("default", "", kStored);
        const Response signUp =
            server.Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}"});
        token = nlohmann::json::parse(signUp.body).at("idToken");
    }

    // Adds the token as a parameter unless the request has an authorization of its own; even "-"
    // counts as one. The request is a copy, so the caller's target stays without the token.
    Response Send(Request request) {
        const char mark = request.target.find('?') == std::string::npos ? '?' : '&';
        // The parentheses are needed: a char plus a literal would move a pointer instead of
        // joining texts.
        if (request.authorization.empty()) request.target += mark + ("auth=" + token);
        return server.Handle(request);
    }

    // Looks into the server directly, past the REST protocol, so a test can tell what was stored
    // from what was answered.
    nlohmann::json Stored(const std::string& path) {
        return nlohmann::json::parse(server.Read("default", path));
    }

    // Declared before the server, because members are initialised in this order and the server's
    // clock reads it. It counts milliseconds, and tests move it by hand.
    int64_t now = 1'700'000'000'000;
    Server server;
    std::string token;
};

TEST_F(RestTest, ReadsFilterAndPrintAsAsked) {
    // By Level the order is b (1), c (2), a (3), 9 (5), 10 (5): whole numbers used as keys compare
    // as numbers, so limitToLast=1 gives 10. They also come before other keys, which is why the
    // first two by $key are 9 and 10, though the answer prints them in text order. Texts sort
    // after numbers, so startAt=2 on the values takes both 3 and "t". A shallow read turns objects
    // into true but leaves plain values alone, so "a 1" stays false.
    const struct {
        const char *target, *body;
    } cases[] = {
        {"/scores.json?orderBy=\"Level\"&limitToFirst=2",
         R"({"b":{"Level":1,"info":{"rank":3}},"c":{"Level":2,"info":{"rank":1}}})"},
        {"/scores.json?orderBy=\"Level\"&limitToLast=1", R"({"10":{"Level":5}})"},
        {"/scores.json?orderBy=\"Level\"&equalTo=5", R"({"10":{"Level":5},"9":{"Level":5}})"},
        {"/scores.json?orderBy=\"Level\"&startAt=2&endAt=3&limitToFirst=1",
         R"({"c":{"Level":2,"info":{"rank":1}}})"},
        {"/scores.json?orderBy=\"info/rank\"&limitToLast=1", R"({"b":{"Level":1,"info":{"rank":3}}})"},
        {"/scores.json?orderBy=\"info/rank\"&startAt=1&endAt=1", R"({"c":{"Level":2,"info":{"rank":1}}})"},
        {"/scores.json?orderBy=\"$key\"&limitToFirst=2", R"({"10":{"Level":5},"9":{"Level":5}})"},
        {"/scores.json?orderBy=\"$key\"&startAt=\"a\"&endAt=\"b\"",
         R"({"a":{"Level":3,"info":{"rank":2}},"b":{"Level":1,"info":{"rank":3}}})"},
        {"/values.json?orderBy=\"$value\"&startAt=2", R"({"x":3,"z":"t"})"},
        {"/values.json?orderBy=\"$value\"&limitToFirst=1", R"({"y":1})"},
        {"/values.json?orderBy=\"$value\"&equalTo=\"t\"", R"({"z":"t"})"},
        {"/.json?shallow=true", R"({"near":true,"scores":true,"values":true})"},
        {"/near.json?shallow=true", R"({"a":true,"a 1":false,"a-b":2,"a0":true})"},
        {"/values.json?shallow=true", R"({"x":3,"y":1,"z":"t"})"},
        {"/values/x.json?shallow=true", "3"},
        {"/nothing.json", "null"},
        {"/values.json?print=pretty", "{\n  \"x\": 3,\n  \"y\": 1,\n  \"z\": \"t\"\n}"},
    };
    for (const auto& [target, body] : cases) {
        const Response response = Send({"GET", target});
        EXPECT_EQ(response.status, Status::Ok) << target;
        // Bodies are compared as text, not as parsed JSON, so the order of keys and the spacing
        // count too.
        EXPECT_EQ(response.body, body) << target;
    }
    const Response silent = Send({"GET", "/values.json?print=silent"});
    EXPECT_EQ(std::pair(silent.status, silent.body), std::pair(Status::NoContent, std::string()));
}

TEST_F(RestTest, MalformedQueriesAreRefusedWithAReason) {
    // The value of orderBy is itself JSON, so Level without quotes is refused. Ordering by a child
    // also needs an index in the rules: Level and info/rank have one, as the test above relies on,
    // and Other does not.
    const struct {
        const char *target, *reason;
    } cases[] = {
        {"/scores.json?limitToFirst=1", "orderBy must be defined"},
        {"/scores.json?equalTo=1", "orderBy must be defined"},
        {"/scores.json?orderBy=\"Level\"&limitToFirst=1&limitToLast=1", "cannot be combined"},
        {"/scores.json?orderBy=\"Level\"&limitToFirst=-1", "Invalid limitToFirst"},
        {"/scores.json?orderBy=\"$key\"&startAt=1", "A key range needs texts"},
        {"/scores.json?orderBy=\"$priority\"", "Invalid key"},
        {"/scores.json?orderBy=Level", "Invalid JSON"},
        {"/scores.json?shallow=true&orderBy=\"$key\"", "Mixing shallow"},
        {"/scores.json?print=loud", "Invalid print"},
        {"/scores.json?colour=1", "Unknown parameter colour"},
        {"/scores.json?orderBy=\"Other\"",
         R"(Index not defined, add ".indexOn": "Other", for path "/scores", to the rules)"},
    };
    for (const auto& [target, reason] : cases) {
        const Response response = Send({"GET", target});
        EXPECT_EQ(response.status, Status::BadRequest) << target;
        EXPECT_THAT(nlohmann::json::parse(response.body).at("error").get<std::string>(), HasSubstr(reason))
            << target;
    }
}

// The transport's parameters of the reference: reads here end at once, writes are bounded by the body's
// limit, and with no priorities kept an export is the data itself.
TEST_F(RestTest, TheReferencesOtherParametersAreTakenOrRefusedAsItDescribes) {
    // A timeout of 15 minutes is still taken and 16 is refused, as is a unit without a number.
    // Shallow reads refuse orderBy but go together with a timeout.
    const struct {
        const char* target;
        Status status;
    } cases[] = {
        {"/values/x.json?timeout=3ms", Status::Ok},
        {"/values/x.json?timeout=15min", Status::Ok},
        {"/values/x.json?timeout=16min", Status::BadRequest},
        {"/values/x.json?timeout=3h", Status::BadRequest},
        {"/values/x.json?timeout=ms", Status::BadRequest},
        {"/values/x.json?format=export", Status::Ok},
        {"/values/x.json?format=csv", Status::BadRequest},
        {"/values/x.json?download=x.json", Status::Ok},
        {"/values.json?shallow=true&timeout=1s", Status::Ok},
    };
    for (const auto& [target, status] : cases) EXPECT_EQ(Send({"GET", target}).status, status) << target;
    EXPECT_EQ(Send({"PUT", "/values/x.json?writeSizeLimit=tiny", "4"}).status, Status::Ok);
    EXPECT_EQ(Send({"PUT", "/values/x.json?writeSizeLimit=huge", "5"}).status, Status::BadRequest);
    // Still 4, so the refused write of 5 changed nothing.
    EXPECT_EQ(Stored("values/x"), 4);
    // The name decodes to a carriage return, a line feed, a colon and a space among its letters.
    // Each of the four becomes an underscore, since a raw line break would end the header and
    // begin another.
    EXPECT_EQ(Send({"GET", "/values/x.json?download=x%0d%0aSet-Cookie:%20a"}).headers,
              "Content-Disposition: attachment; filename=\"x__Set-Cookie__a\"\r\n");

    // Each key is bounded, not the path: 768 bytes, and 32 keys deep.
    const std::string key(768, 'k'),
        deep = fmt::format("{}", fmt::join(std::vector<std::string>(32, "d"), "/"));
    // The whole path is longer than 768 bytes here, and the ending ".json" does not count towards
    // the key. One more "k" makes 769 and is refused.
    EXPECT_EQ(Send({"PUT", "/long/" + key + ".json", "1"}).status, Status::Ok);
    EXPECT_EQ(Send({"PUT", "/long/" + key + "k.json", "1"}).status, Status::BadRequest);
    EXPECT_EQ(Send({"PUT", "/" + deep + ".json", "1"}).status, Status::Ok);
    // The added "d" is the 33rd key.
    EXPECT_EQ(Send({"PUT", "/" + deep + "/d.json", "1"}).status, Status::BadRequest);
}

TEST_F(RestTest, WritesPushOverrideAndFillInServerValues) {
    const Response pushed = Send({"POST", "/list.json", R"({"a":1})"});
    ASSERT_EQ(pushed.status, Status::Ok);
    const std::string first = nlohmann::json::parse(pushed.body).at("name");
    // The clock steps back by 5 ms, yet the second key must be greater than the first. The step
    // also shows below, where the stored timestamp is 1,700,000,000,000 - 5 = 1,699,999,999,995.
    now -= 5;  // Keys still sort in the order they were made.
    const std::string second = nlohmann::json::parse(Send({"POST", "/list.json", "2"}).body).at("name");
    EXPECT_EQ(first.size(), 20u);
    EXPECT_LT(first, second);
    EXPECT_EQ(Stored("list"), nlohmann::json({{first, {{"a", 1}}}, {second, 2}}));

    // The cases run in order on one store, so each begins with what the last one left and they
    // cannot be shuffled. Thus x goes 3 + 2 = 5, then 5 - 0.5 = 4.5, and y goes from 2 to 3. A
    // missing number counts as 0, so n/m becomes 7, and the slash in that key makes it a path. A
    // refused request must leave the data as it was.
    const struct {
        Request request;
        Status status;
        const char *path, *stored;
    } cases[] = {
        {{.method = "POST", .target = "/values.json", .body = R"({"y":2})", .methodOverride = "PATCH"},
         Status::Ok,
         "values",
         R"({"x":3,"y":2,"z":"t"})"},
        {{.method = "POST", .target = "/values/z.json", .methodOverride = "DELETE"},
         Status::Ok,
         "values",
         R"({"x":3,"y":2})"},
        {{.method = "POST", .target = "/values.json", .methodOverride = "TRACE"},
         Status::BadRequest,
         "values",
         R"({"x":3,"y":2})"},
        {{"PUT", "/values/x.json", R"({".sv":{"increment":2}})"}, Status::Ok, "values/x", "5"},
        {{"PUT", "/values/x.json", R"({".sv":{"increment":-0.5}})"}, Status::Ok, "values/x", "4.5"},
        {{"PATCH", "/values.json", R"({"y":{".sv":{"increment":1}},"n/m":{".sv":{"increment":7}}})"},
         Status::Ok,
         "values",
         R"({"x":4.5,"y":3,"n":{"m":7}})"},
        {{"PUT", "/values/x.json", R"({".sv":{"increment":"1"}})"}, Status::BadRequest, "values/x", "4.5"},
        {{"PUT", "/values/at.json", R"({".sv":"timestamp"})"}, Status::Ok, "values/at", "1699999999995"},
        {{"PUT", "/values/y.json?print=silent", "9"}, Status::NoContent, "values/y", "9"},
        {{"PATCH", "/values.json?print=silent", R"({"x":4})"}, Status::NoContent, "values/x", "4"},
    };
    for (const auto& [request, status, path, stored] : cases) {
        const Response response = Send(request);
        EXPECT_EQ(response.status, status) << request.target << ' ' << request.body;
        // Parsed before comparing, so the order of keys does not matter here.
        EXPECT_EQ(Stored(path), nlohmann::json::parse(stored)) << request.target << ' ' << request.body;
        if (status == Status::NoContent) EXPECT_EQ(response.body, "");
    }
    // The silent write above left y at 9. The answer carries the resulting number, not the request
    // to increment.
    const Response increment = Send({"PUT", "/values/y.json", R"({".sv":{"increment":1}})"});
    EXPECT_EQ(increment.body, "10");
}

TEST_F(RestTest, TokensComeAsAParameterOrABearerAndETagsGuardWrites) {
    // These go to the server without Send, which would add a valid token to some of them. In the
    // last case the parameter is broken and the header is good, and the request is still refused:
    // the parameter decides. A token counts in the header only after "Bearer".
    const struct {
        Request request;
        Status status;
    } cases[] = {
        {{.target = "/values/x.json", .authorization = "Bearer " + token}, Status::Ok},
        {{.target = "/values/x.json?access_token=" + token, .authorization = "-"}, Status::Ok},
        {{.target = "/values/x.json", .authorization = "Bearer z" + token}, Status::Unauthorized},
        {{.target = "/values/x.json", .authorization = "Basic " + token}, Status::Unauthorized},
        {{.target = "/values/x.json?auth=" + token.substr(1), .authorization = "Bearer " + token},
         Status::Unauthorized},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(server.Handle(request).status, status) << request.target;

    const Response read = Send({.target = "/values.json", .wantsEtag = true});
    EXPECT_EQ(read.etag.size(), 64u);
    // Absent data has a fixed tag, so a client can make a write depend on nothing being there yet.
    EXPECT_EQ(Send({.target = "/nothing.json", .wantsEtag = true}).etag, "null_etag");
    // A conflict answers with the current data and its tag, so the client can work out its change
    // again and retry without another read.
    const Response stale = Send({.method = "PUT", .target = "/values.json", .body = "1", .ifMatch = "stale"});
    EXPECT_EQ(std::tuple(stale.status, stale.body, stale.etag),
              std::tuple(Status::Conflict, read.body, read.etag));
    EXPECT_EQ(Send({.method = "PUT", .target = "/values.json", .body = "1", .ifMatch = read.etag}).status,
              Status::Ok);
    // A condition on a PATCH is refused as such: the tag does not match either, yet the status is
    // not Conflict.
    EXPECT_EQ(Send({.method = "PATCH", .target = "/values.json", .body = "{}", .ifMatch = "x"}).status,
              Status::BadRequest);
}

std::string Take(EventStream& stream) {
    // Empties the buffer as it reads it, so each check sees just the events since the one before.
    return std::exchange(stream.unsent, {});
}

TEST_F(RestTest, StreamsPutPatchAndKeepAliveUntilTheTokenExpires) {
    Response refusal;
    // A listen that is refused returns null and puts the reason in refusal. One that is accepted
    // begins with a put of all the data at its path.
    const auto stream = server.Listen({"GET", "/values.json?auth=" + token}, refusal);
    ASSERT_TRUE(stream);
    EXPECT_EQ(Take(*stream), "event: put\ndata: {\"data\":{\"x\":3,\"y\":1,\"z\":\"t\"},\"path\":\"/\"}\n\n");
    // The null is passed on in the event, which is how a listener learns that z is gone.
    Send({"PATCH", "/values.json", R"({"y":2,"z":null})"});
    EXPECT_EQ(Take(*stream), "event: patch\ndata: {\"data\":{\"y\":2,\"z\":null},\"path\":\"/\"}\n\n");
    Send({"PUT", "/values.json", "5"});
    EXPECT_EQ(Take(*stream), "event: put\ndata: {\"data\":5,\"path\":\"/\"}\n\n");
    // This lies outside the path listened to, so the keep-alive must be the only thing in the
    // buffer.
    Send({"PUT", "/scores/a/Level.json", "9"});
    server.KeepAlive();
    EXPECT_EQ(Take(*stream), "event: keep-alive\ndata: null\n\n");

    // One hour in milliseconds, after which the token no longer holds. No data changes here:
    // KeepAlive itself checks the token, so a quiet stream ends as well.
    now += 3'600'000;
    server.KeepAlive();
    EXPECT_EQ(Take(*stream), "event: auth_revoked\ndata: \"credential is no longer valid\"\n\n");
    EXPECT_TRUE(stream->ended);
    EXPECT_FALSE(server.Listen({"GET", "/values.json?auth=" + token}, refusal));
    EXPECT_EQ(refusal.status, Status::Unauthorized);
}

TEST(RestStreams, AStreamThatMayNoLongerReadIsCancelled) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("stream-rules-{}", getpid());
    std::filesystem::create_directories(folder);
    // The rules come as one file for each instance, and all four get the same text.
    for (const char* instance : {"default", "levels", "players", "teams"}) {
        // Reading "values" depends on other data, so the right to read can be lost while the token
        // is still good.
        std::ofstream(folder / fmt::format("{}.rules.json", instance))
            << R"({"rules": {".write": "auth != null", "values": {".read": "root.child('open').val() == true"}}})";
    }
    Server server({.rules = folder});
    const Response signUp =
        server.Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}"});
    const std::string auth = "?auth=" + nlohmann::json::parse(signUp.body).at("idToken").get<std::string>();
    server.Handle({"PUT", "/open.json" + auth, "true"});
    Response refusal;
    const auto stream = server.Listen({"GET", "/values.json" + auth}, refusal);
    ASSERT_TRUE(stream);
    EXPECT_EQ(Take(*stream), "event: put\ndata: {\"data\":null,\"path\":\"/\"}\n\n");

    // The right is withdrawn first and the data changed after. The stream then holds a cancel and
    // no put, so the value 1 never reaches a listener who may not read it.
    server.Handle({"PUT", "/open.json" + auth, "false"});
    server.Handle({"PUT", "/values/x.json" + auth, "1"});
    EXPECT_EQ(Take(*stream), "event: cancel\ndata: \"Permission denied\"\n\n");
    EXPECT_TRUE(stream->ended);
    // The token is still valid; it is the rules that refuse the new listen, with the same status
    // as for a bad token.
    EXPECT_EQ(server.Listen({"GET", "/values.json" + auth}, refusal), nullptr);
    EXPECT_EQ(std::pair(refusal.status, refusal.body),
              std::pair(Status::Unauthorized, std::string(R"({"error":"Permission denied"})")));
    std::filesystem::remove_all(folder);
}

// A browser has few connections to a host, so one stream carries all its listens, each checked as its own.
TEST(RestStreams, ListensThatShareAStreamHearWhatEachMayReadAndEndOneByOne) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("shared-rules-{}", getpid());
    std::filesystem::create_directories(folder);
    for (const char* instance : {"default", "levels", "players", "teams"}) {
        std::ofstream(folder / fmt::format("{}.rules.json", instance))
            << R"({"rules": {".write": "auth != null",
            "values": {".read": "root.child('open').val() == true"}, "other": {".read": "auth != null"}}})";
    }
    // Declared before the server, whose clock refers to it, so it also outlives the server.
    int64_t now = 1'700'000'000'000;
    Server server({.rules = folder, .now = [&] { return now; }});
    const Response signUp =
        server.Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}"});
    const std::string auth = "?auth=" + nlohmann::json::parse(signUp.body).at("idToken").get<std::string>();
    server.Handle({"PUT", "/open.json" + auth, "true"});
    server.Handle({"PUT", "/other.json" + auth, "1"});

    Response refusal;
    // A listen is known by its place in this array, from 0, and each target brings its own token.
    // No rule lets anyone read "secret".
    const std::string targets =
        nlohmann::json::array({"/values.json" + auth, "/other.json" + auth, "/secret.json" + auth}).dump();
    const auto stream = server.Listen({"POST", "/listen", targets}, refusal);
    ASSERT_TRUE(stream) << refusal.body;
    // A line with the number precedes each event. The refused listen gets an end event with the
    // status and body it would have had as a request of its own, and the other two go on.
    EXPECT_EQ(Take(*stream),
              "listen: 0\nevent: put\ndata: {\"data\":null,\"path\":\"/\"}\n\n"
              "listen: 1\nevent: put\ndata: {\"data\":1,\"path\":\"/\"}\n\n"
              "listen: 2\nevent: end\ndata: {\"body\":\"{\\\"error\\\":\\\"Permission "
              "denied\\\"}\",\"status\":401}\n\n");
    server.Handle({"PUT", "/values/x.json" + auth, "1"});
    server.Handle({"PUT", "/other.json" + auth, "2"});
    // Each change reaches just the listen whose path it touches, and listen 2, which has ended,
    // stays silent.
    EXPECT_EQ(Take(*stream),
              "listen: 0\nevent: put\ndata: {\"data\":{\"x\":1},\"path\":\"/\"}\n\n"
              "listen: 1\nevent: put\ndata: {\"data\":2,\"path\":\"/\"}\n\n");

    // Each listen is checked by the rules before each of its events, and ends on its own.
    server.Handle({"PUT", "/open.json" + auth, "false"});
    server.Handle({"PUT", "/values/x.json" + auth, "2"});
    // The cancel tells why and the end closes this listen. Its status is 200 because the listen
    // had been accepted, unlike the 401 of the one refused at the start.
    EXPECT_EQ(Take(*stream),
              "listen: 0\nevent: cancel\ndata: \"Permission denied\"\n\n"
              "listen: 0\nevent: end\ndata: {\"body\":\"\",\"status\":200}\n\n");
    // The stream itself lasts as long as one of its listens does, and number 1 is still there.
    EXPECT_FALSE(stream->ended);
    server.KeepAlive();
    EXPECT_EQ(Take(*stream), "listen: 1\nevent: keep-alive\ndata: null\n\n");
    now += 3'600'000;
    server.KeepAlive();
    EXPECT_EQ(Take(*stream),
              "listen: 1\nevent: auth_revoked\ndata: \"credential is no longer valid\"\n\n"
              "listen: 1\nevent: end\ndata: {\"body\":\"\",\"status\":200}\n\n");
    EXPECT_TRUE(stream->ended) << "none is left";

    // The body of the first case is good, so only its method is wrong. The others are an empty
    // list, a target without its leading slash, and an object in place of a list. The first entry
    // spells out the tuple type so that the braced ones can take it over.
    for (const auto& [method, body, status] : {std::tuple("GET", targets, Status::WrongMethod),
                                               {"POST", "[]", Status::BadRequest},
                                               {"POST", R"(["values.json"])", Status::BadRequest},
                                               {"POST", "{}", Status::BadRequest}}) {
        EXPECT_FALSE(server.Listen({method, "/listen", body}, refusal));
        EXPECT_EQ(refusal.status, status) << method << " " << body;
    }
    std::filesystem::remove_all(folder);
}

// A request as it goes over the wire, and the answer as it comes back.
std::string Exchange(const std::string& url, const std::string& request) {
    // The port is what follows the last colon; the one after the scheme comes earlier.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return "";
    send(socket, request.data(), request.size(), 0);
    std::string answer;
    char buffer[4096];
    // Reads until the other side closes or an error occurs, not until the answer is complete. A
    // request therefore has to ask for "Connection: close", or this would wait on a connection
    // that is kept open.
    for (ssize_t got; (got = recv(socket, buffer, sizeof(buffer), 0)) > 0;) answer.append(buffer, got);
    close(socket);
    return answer;
}

TEST(RestOverHttp, BrowsersMayAskAndHeadersAreRead) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("rest-{}", getpid());
    BackendProcess process(folder, {.rules = WriteOpenRules(folder / "rules")});
    const std::string signUp = Exchange(process.Url(),
                                        "POST /identitytoolkit.googleapis.com/v1/accounts:signUp HTTP/1.1\r\n"
                                        "Host: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    // The body starts 4 characters after the beginning of the blank line that ends the headers.
    const std::string token = nlohmann::json::parse(signUp.substr(signUp.find("\r\n\r\n") + 4)).at("idToken");

    // Browsers send this request ahead of the real one and without credentials, so it has to
    // succeed without a token.
    const std::string preflight =
        Exchange(process.Url(),
                 "OPTIONS /a.json HTTP/1.1\r\nHost: x\r\nOrigin: https://page\r\n"
                 "Access-Control-Request-Method: PATCH\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(preflight, testing::StartsWith("HTTP/1.1 204"));
    EXPECT_THAT(preflight, HasSubstr("Access-Control-Allow-Origin: *"));
    EXPECT_THAT(preflight, HasSubstr("Access-Control-Allow-Methods: GET, PUT, POST, PATCH, DELETE, OPTIONS"));

    // Checks in one go that the bearer token, the method override and the query are read from a
    // real request. The two spaces of indentation come from print=pretty, and a plain POST would
    // have answered with a new name instead.
    const std::string patched = Exchange(process.Url(),
                                         "POST /a.json?print=pretty HTTP/1.1\r\nHost: x\r\n"
                                         "Authorization: Bearer " +
                                             token +
                                             "\r\nX-HTTP-Method-Override: PATCH\r\n"
                                             "Content-Length: 7\r\nConnection: close\r\n\r\n{\"b\":1}");
    EXPECT_THAT(patched, testing::StartsWith("HTTP/1.1 200"));
    // The preflight is not enough: a browser withholds the answer from the page unless this header
    // is on it too.
    EXPECT_THAT(patched, HasSubstr("Access-Control-Allow-Origin: *"));
    EXPECT_THAT(patched, HasSubstr("{\n  \"b\": 1\n}"));

    // The same path without a token.
    const std::string refused =
        Exchange(process.Url(), "GET /a.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(refused, testing::StartsWith("HTTP/1.1 401"));
    EXPECT_THAT(refused, HasSubstr("{\"error\":"));
    // The process is stopped before its folder is removed from under it.
    EXPECT_TRUE(process.Stop());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Backend
