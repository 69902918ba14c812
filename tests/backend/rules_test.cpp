#include <fstream>

#include "backend/accounts/tokens.h"
#include "backend/database/database_api.h"
#include "backend/online_fixture.h"

namespace Platform {
namespace {

// The table that the independent evaluator runs too, with the same rules files (tools/check_rules.sh).
Backend::Value Cases() {
    std::ifstream file(STACKMOOR_SOURCE "/tests/backend/rules_cases.json");
    return Backend::Value::parse(file);
}

// Each case on the stored data of the table, through the REST calls: a token is the name of its auth.
TEST(Rules, TheBuiltInRulesDecideEveryCaseOfTheSharedTable) {
    const Backend::Value table = Cases();
    ASSERT_GT(table.at("cases").size(), 50u);
    const auto verify = [&](const std::string& name) -> std::optional<Backend::Value> {
        return table.at("auth").at(name);
    };
    const Backend::Clock now = [] { return int64_t{1'700'000'000'000}; };
    const char* methods[][2] = {{"read", "GET"}, {"set", "PUT"}, {"update", "PATCH"}, {"remove", "DELETE"}};
    for (const Backend::Value& each : table.at("cases")) {
        const std::string op = each.at("op"), name = each.at("as"), instance = each.at("instance");
        const std::string path = each.at("path");
        SCOPED_TRACE(fmt::format("{} {}{} as {}", op, instance, path, name));
        Backend::Sql sql(":memory:", false);
        Backend::Tokens tokens(sql, "stackmoor", now, 1);
        Backend::DatabaseApi database(sql, tokens, verify, Backend::Rules::Shipped(), now);
        for (const auto& [stored, data] : table.at("data").items()) database.OperatorWrite({stored}, data);

        const char* method =
            std::ranges::find(methods, op, [](auto& pair) { return std::string(pair[0]); })[0][1];
        const std::string target = fmt::format("{}.json?ns={}{}", path == "/" ? "/" : path, instance,
                                               name == "nobody" ? "" : "&auth=" + name);
        const Backend::Request request{method, target, each.at("value").dump()};
        Backend::Response response;
        try {
            response = database.Handle(request, Backend::ParseUrl(request.target));
        } catch (const Backend::Refusal& refusal) {
            response = refusal.ToResponse();
        }
        EXPECT_EQ(response.status, each.at("allowed") ? Backend::Status::Ok : Backend::Status::Unauthorized)
            << response.body;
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
    EXPECT_EQ(std::pair(values, errors), std::pair(1, 1));

    const auto next = NewPlayer();
    Await(next->auth.Link(LogIn(*next, "Ada")));
    Await(At(*next, "players", copy).Set(Json::Object({{"Inventory", "private"}})));
    Frame::RunFor(5);
    EXPECT_EQ(std::pair(values, errors), std::pair(1, 2));
}

}  // namespace
}  // namespace Platform
