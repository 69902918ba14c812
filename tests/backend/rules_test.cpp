/*
 * Sends REST requests to an in-memory database and compares the status of each answer with the
 * verdict in a JSON table. Decide sets up the database with the data and rules it is handed and
 * turns a table row into a request, and Expected turns the row's verdict into a status. One test
 * uses the shipped rules, another wraps a rules text around each expression. The other two do
 * without Decide: bad rules go straight to the parser, and a game client listens where it may and
 * may not read.
 */
#include <fstream>

#include "backend/accounts/tokens.h"
#include "backend/database/database_api.h"
#include "backend/online_fixture.h"

namespace Platform {
namespace {

// The tables that the independent evaluator runs too, with the same rules files (tests/peers/rules.test.js).
const char* const kCaseFiles[] = {"rules_cases.json", "rules_cases_boards.json"};

Backend::Value Cases(const std::string& name = kCaseFiles[0]) {
    std::ifstream file(STACKMOOR_SOURCE "/tests/backend/" + name);
    return Backend::Value::parse(file);
}

// An op that is new in the tables needs a row here first, as Decide takes the method from the row
// it finds.
const char* const kMethods[][2] = {
    {"read", "GET"}, {"set", "PUT"}, {"update", "PATCH"}, {"remove", "DELETE"}};

// A case as a REST call on a database with the rules and the data given: a token is the name of its auth.
Backend::Response Decide(const Backend::Value& table, const Backend::Rules::Texts& rules,
                         const Backend::Trees& data, const Backend::Value& each, const std::string& path) {
    const Backend::Clock now = [] { return int64_t{1'700'000'000'000}; };
    const auto verify = [&](const std::string& name) -> std::optional<Backend::Value> {
        return table.at("auth").at(name);
    };
    // Making the signing key takes a while, and the tokens here make only push keys.
    static Backend::Sql keys(":memory:", false);
    static Backend::Tokens tokens(keys, "stackmoor", now, 1);
    // A new database for each call keeps a write that one case is allowed from changing what the
    // next case finds.
    Backend::Sql sql(":memory:", false);
    Backend::DatabaseApi database(sql, tokens, verify, rules, now);
    for (const auto& [place, tree] : data) database.OperatorWrite(place, tree);

    const std::string op = each.at("op"), name = each.at("as");
    // The projection makes a std::string of the first column, so that texts are compared and not
    // pointers. The first index takes the row found, the second its method: set gives PUT.
    const char* method =
        std::ranges::find(kMethods, op, [](auto& pair) { return std::string(pair[0]); })[0][1];
    // The path /things/x read as ada becomes /things/x.json?ns=default&auth=ada. A case without an
    // instance goes to default, and nobody sends no auth field at all.
    const std::string target = fmt::format("{}.json?ns={}{}", path, each.value("instance", "default"),
                                           name == "nobody" ? "" : "&auth=" + name);
    const Backend::Request request{method, target, each.at("value").dump()};
    try {
        return database.Handle(request, Backend::ParseUrl(request.target));
    } catch (const Backend::Refusal& refusal) {
        return refusal.ToResponse();
    }
}

// A denied case has to end in Unauthorized exactly, so an error with another status doesn't pass
// as a denial.
Backend::Status Expected(const Backend::Value& each) {
    return each.at("allowed") ? Backend::Status::Ok : Backend::Status::Unauthorized;
}

TEST(Rules, TheBuiltInRulesDecideEveryCaseOfTheSharedTables) {
    for (const char* name : kCaseFiles) {
        const Backend::Value table = Cases(name);
        // Guards against a table that has lost its cases, where the loop below would pass without
        // checking anything.
        ASSERT_GT(table.at("cases").size(), 20u) << name;
        Backend::Trees data;
        for (const auto& [instance, tree] : table.at("data").items()) data[{instance}] = tree;
        for (const Backend::Value& each : table.at("cases")) {
            const std::string path = each.at("path");
            SCOPED_TRACE(fmt::format("{}: {} {}{} as {} ({})", name, each.at("op").get<std::string>(),
                                     each.at("instance").get<std::string>(), path,
                                     each.at("as").get<std::string>(), each.value("note", "")));
            const Backend::Response response = Decide(table, Backend::Rules::Shipped(), data, each, path);
            EXPECT_EQ(response.status, Expected(each)) << response.body;
        }
    }
}

// Each expression as the one rule of a node, read or written there.
TEST(Rules, TheLanguageReadsEachExpressionOfTheSharedTable) {
    const Backend::Value table = Cases();
    ASSERT_GT(table.at("expressions").size(), 30u);
    const Backend::Trees data = {{{"default"}, table.at("expressionData")}};
    for (const Backend::Value& each : table.at("expressions")) {
        const std::string rule = each.at("rule"), kind = each.at("op") == "read" ? ".read" : ".write";
        SCOPED_TRACE(fmt::format("{} as {}: {}", each.at("op").get<std::string>(),
                                 each.at("as").get<std::string>(), rule));
        // The rule stands at /things/$thing, so an expression can use $thing for the key that the
        // request's path ends in.
        const Backend::Value rules = {{"rules", {{"things", {{"$thing", {{kind, rule}}}}}}}};
        Backend::Rules::Texts texts;
        for (const char* instance : {"default", "levels", "players", "teams"})
            texts[instance] = R"({"rules": {}})";
        texts["default"] = rules.dump();
        const Backend::Response response =
            Decide(table, texts, data, each, "/things/" + each.at("thing").get<std::string>());
        EXPECT_EQ(response.status, Expected(each)) << response.body;
    }
}

TEST(Rules, ARuleThatIsNoExpressionIsRefusedWhereItStands) {
    // The delimiter r is needed because some rules have a closing bracket right before a quote,
    // which would end a plain raw string. The longest numbers in the patterns don't fit into 64
    // bits, so the limits must hold for those too, while 1001 is the first repetition count too
    // many.
    const std::pair<const char*, const char*> cases[] = {
        {R"r({".read": "auth.uid =="})r", "ends too soon"},
        {R"r({".read": "newData.exists()"})r", "unknown variable newData"},
        {R"r({"$a": {".write": "$b == 'x'"}})r", "unknown variable $b"},
        {R"r({".write": "data.size()"})r", "no such method: size"},
        {R"r({".write": "'open"})r", "not closed"},
        {R"r({".write": "newData.val() == 1.2.3"})r", "invalid number"},
        {R"r({".write": "data.val().matches(/(/)"})r", "invalid regular expression"},
        {R"r({".write": "data.val().matches(/(a)\\\\\\2222222222222222222222/)"})r", "beyond the 99th group"},
        {R"r({".write": "data.val().matches(/a{44444444444444444444/)"})r", "a repetition beyond 1000"},
        {R"r({".write": "data.val().matches(/a{2,1001}/)"})r", "a repetition beyond 1000"},
        {R"r({".write": 3})r", "a text or a boolean"},
        {R"r({"$a": {}, "$b": {}})r", "one $name at a place"},
    };
    for (const auto& [rules, reason] : cases) {
        Backend::Rules::Texts texts;
        for (const char* instance : {"default", "levels", "players", "teams"})
            texts[instance] = R"r({"rules": {}})r";
        // Doubled braces come out single, so the bad rules stand at the node x of teams, which is
        // the place the message has to name.
        texts["teams"] = fmt::format(R"r({{"rules": {{"x": {}}}}})r", rules);
        try {
            Backend::Rules parsed(texts);
            ADD_FAILURE() << rules;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::HasSubstr("teams.rules.json/x"), testing::HasSubstr(reason)));
        }
    }
}

class GameRulesTest : public OnlineTest {
    bool HasOpenRules() const override { return false; }
};

TEST_F(GameRulesTest, AListenerThatMayNotReadGetsAnErrorAndNoValue) {
    const AuthUser user = Await(Me().auth.Link(LogIn(Me(), "Ada")));
    const std::string copy = "PlayerDataState/facebookcom_" + user.providers.at(0).userId;
    int values = 0, errors = 0;
    for (const std::string& path : {copy, std::string("PlayerDataState")}) {
        At(Me(), "players", path)
            .Listen(
                *this, [&](auto&) { ++values; }, [&](auto&) { ++errors; });
    }
    Await(Me().auth.Unlink("facebook.com"));
    // Ada's own copy gave a value and the folder above it an error; unlinking has added nothing to
    // either count so far.
    EXPECT_EQ(std::pair(values, errors), std::pair(1, 1));

    const auto next = NewPlayer();
    Await(next->auth.Link(LogIn(*next, "Ada")));
    Await(At(*next, "players", copy).Set(Json::Object({{"Inventory", "private"}})));
    Frame::RunFor(5);
    // The first player still listens but is no longer linked to Ada, so the value written by the
    // second one must not arrive: one more error comes instead.
    EXPECT_EQ(std::pair(values, errors), std::pair(1, 2));
}

}  // namespace
}  // namespace Platform
