#include "backend/online_fixture.h"
#include "platform/device/clock.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class DatabaseTest : public BothWays {};
RUN_BOTH_WAYS(DatabaseTest);

std::string Keys(const Snapshot& snapshot) {
    std::string keys;
    for (const Snapshot& child : snapshot.Children()) keys += (keys.empty() ? "" : " ") + child.Key();
    return keys;
}

TransactionResult Increment(Json& value) {
    value = FromJson<int>(value) + 1;
    return TransactionResult::Commit;
}

TEST_P(DatabaseTest, WritesAreReadBackAndHeard) {
    const struct {
        const char *what, *before, *path;
        bool isUpdate;
        const char *written, *after;
    } cases[] = {
        {"set replaces", R"({"a":1,"b":2})", "", false, R"({"c":3})", R"({"c":3})"},
        {"exact numbers", "null", "", false, R"({"t":639398052000000001,"n":-9223372036854775808,"f":0.1})",
         R"({"t":639398052000000001,"n":-9223372036854775808,"f":0.1})"},
        {"empties vanish", "1", "", false, R"({"a":null,"b":[],"c":{"d":{}},"e":"","f":false})",
         R"({"e":"","f":false})"},
        {"lists stay lists", "null", "", false, R"([["x"],null,{"y":[1,2]}])", R"([["x"],null,{"y":[1,2]}])"},
        {"a list grows", R"(["a"])", "1", false, R"("b")", R"(["a","b"])"},
        {"a sparse list is a map", R"(["a"])", "7", false, R"("b")", R"({"0":"a","7":"b"})"},
        {"a leaf gets a child", R"({"a":1})", "/a//b/", false, "2", R"({"a":{"b":2}})"},
        {"null below a leaf", R"({"a":1})", "a/b", false, "null", R"({"a":1})"},
        {"the last child takes its parent", R"({"a":{"b":1}})", "a/b", false, "null", "null"},
        {"siblings with one prefix", R"({"a":{"x":1},"a-":2,"a0":3,"ab":4})", "a", false, "null",
         R"({"a-":2,"a0":3,"ab":4})"},
        {"any script", "null", "é 😀?&%+'", false, R"("a\u0000\n\"ж")", R"({"é 😀?&%+'":"a\u0000\n\"ж"})"},
        {"update", R"({"a":{"x":1,"y":2},"b":1,"c":1})", "", true, R"({"/a/x":5,"b":null,"d/e":[1]})",
         R"({"a":{"x":5,"y":2},"c":1,"d":{"e":[1]}})"},
        {"empty update", "1", "", true, "{}", "1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const DatabaseReference node = At(Me(), "default", "cases").Push();
        Await(node.SetRawJson(each.before));
        std::optional<Json> heard;
        const Subscription listener = node.Listen(*this, [&](const Snapshot& now) { heard = now.Value(); });
        RunUntil([&] { return heard == Json::Parse(each.before); });

        const Json written = Json::Parse(each.written), after = Json::Parse(each.after);
        Await(each.isUpdate ? node.Child(each.path).Update(written) : node.Child(each.path).Set(written));
        ASSERT_EQ(Await(node.Get()).Value(), after);
        RunUntil([&] { return heard == after; });
        listener.Cancel();
    }
    EXPECT_FALSE(Await(At(Me(), "teams", "cases").Get()).Exists());
}

TEST_P(DatabaseTest, QueriesAgreeWithAndWithoutAnIndex) {
    for (const char* path : {"teams", "unindexed"}) {
        SCOPED_TRACE(path);
        const DatabaseReference teams = At(Me(), "teams", path);
        Await(teams.Set(R"({
            "none": {"Team_Name": "Owlz"},      "flag": {"Team_Score": true, "Team_Name": "owls"},
            "10": {"Team_Score": 5},            "9": {"Team_Score": 5},
            "tie": {"Team_Score": 5},           "half": {"Team_Score": 5.5, "Team_Name": "Owl"},
            "big": {"Team_Score": 639398052000000001}, "less": {"Team_Score": 639398052000000000},
            "text": {"Team_Score": "1", "Team_Name": "Owlé"}, "minus": {"Team_Score": -1, "Team_Name": "Ox"}})"_json));
        const Query byScore = teams.OrderByChild("Team_Score");
        const std::pair<Query, const char*> cases[] = {
            {teams, "9 10 big flag half less minus none text tie"},
            {byScore, "none flag minus 9 10 tie half less big text"},
            {byScore.LimitToLast(2), "big text"},
            {byScore.EndAt(5).LimitToLast(2), "10 tie"},
            {byScore.StartAt(5).EndAt(5.5), "9 10 tie half"},
            {byScore.StartAt(6).EndAt(7), ""},
            {teams.OrderByChild("Team_Name").StartAt("Owl").EndAt("Owl\uF8FF"), "half none text"},
        };
        for (const auto& [query, keys] : cases) EXPECT_EQ(Keys(Await(query.Get())), keys);

        std::string top;
        const Subscription listener =
            byScore.LimitToLast(2).Listen(*this, [&](auto& now) { top = Keys(now); });
        RunUntil([&] { return top == "big text"; });
        teams.Child("text").Remove();
        RunUntil([&] { return top == "less big"; });
        teams.Update(R"({"big/Team_Score": 0, "9/Team_Score": "z"})"_json);
        RunUntil([&] { return top == "less 9"; });
        At(Me(), "teams", "").Remove();
        RunUntil([&] { return top.empty(); });
        listener.Cancel();
    }
}

TEST_P(DatabaseTest, WritesKeepTheirOrderAndKeysTheirTime) {
    const DatabaseReference list = At(Me(), "default", "list");
    for (int i = 0; i < 30; ++i) {
        Clock::Advance(TimeSpan::FromMilliseconds(i % 3 - 1));
        list.Push().Set(i);
        At(Me(), "default", "last").Set(Json::Object({{"i", i}, {"at", ServerTimestamp()}}));
    }
    const Snapshot last = Await(At(Me(), "default", "last").Get());
    EXPECT_EQ(last.Child("i").Value(), 29);
    EXPECT_GT(last.Child("at").Value().AsInt64(), DateTime(2020, 1, 1).UnixMilliseconds());
    const std::vector<Snapshot> children = Await(list.Get()).Children();
    ASSERT_EQ(children.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(children[i].Value(), i);
}

TEST_P(DatabaseTest, TransactionsCommitDeleteOrFault) {
    const DatabaseReference node = At(Me(), "default", "node");
    EXPECT_EQ(Await(node.RunTransaction(*this, Increment)).Value(), 1);
    const auto abort = [](Json& value) { return value = 7, TransactionResult::Abort; };
    const auto misread = [](Json& value) { return value.AsString(), TransactionResult::Commit; };
    EXPECT_EQ(ErrorCode(node.RunTransaction(*this, abort)), DatabaseError::TransactionAborted);
    EXPECT_EQ(ErrorCode(node.RunTransaction(*this, misread)), DatabaseError::UserCodeException);

    const Task<Snapshot> orphan = node.RunTransaction(Owner(), Increment);
    RunUntil([&] { return orphan.IsCancelled(); });
    EXPECT_EQ(Await(node.Get()).Value(), 1);

    const auto remove = [](Json& value) { return value = nullptr, TransactionResult::Commit; };
    EXPECT_FALSE(Await(node.RunTransaction(*this, remove)).Exists());
    EXPECT_FALSE(Await(node.Get()).Exists());
}

Task<> CountUp(DatabaseReference counter, int times) {
    for (int i = 0; i < times; ++i) co_await counter.RunTransaction(App(), Increment);
}

TEST_P(DatabaseTest, EightRacingClientsLoseNoIncrement) {
    std::vector<std::unique_ptr<OnlineClient>> clients(8);
    std::ranges::generate(clients, NewPlayer);
    std::vector<Task<>> races;
    for (const auto& client : clients) races.push_back(CountUp(At(*client, "default", "counter"), 20));
    RunUntil([&] { return std::ranges::none_of(races, &Task<>::IsRunning); });
    EXPECT_EQ(Await(At(Me(), "default", "counter").Get()).Value(), 160);
}

Task<> AddUp(DatabaseReference record, int times) {
    for (int i = 0; i < times; ++i) {
        co_await record.Update(
            Json::Object({{"score", ServerIncrement(3)}, {"members", ServerIncrement(1)}}));
    }
}

// As a hundred members of one team scoring at once: the server adds, so no client ever runs out of tries.
TEST_P(DatabaseTest, AHundredClientsAddingToOneRecordLoseNothing) {
    std::vector<std::unique_ptr<OnlineClient>> clients(100);
    std::ranges::generate(clients, NewPlayer);
    std::vector<Task<>> races;
    for (const auto& client : clients) races.push_back(AddUp(At(*client, "teams", "regional/NZ/t"), 12));
    RunUntil([&] { return std::ranges::none_of(races, &Task<>::IsRunning); });
    EXPECT_TRUE(std::ranges::all_of(races, &Task<>::Succeeded));
    EXPECT_EQ(Await(At(Me(), "teams", "regional/NZ/t").Get()).Value(),
              R"({"score": 3600, "members": 1200})"_json);
}

TEST_P(DatabaseTest, ChildListenersHearEachChangeUntilTheirSubscriberGoes) {
    const DatabaseReference table = At(Me(), "default", "table");
    Await(table.Set(R"({"a": 1, "b": 2})"_json));
    std::vector<std::string> heard;
    auto subscriber = std::make_unique<Owner>();
    table.ListenToChildren(*subscriber, [&](ChildChange change, const Snapshot& child) {
        heard.push_back(fmt::format("{} {}", EnumName(change), child.Key()));
    });
    RunUntil([&] { return heard.size() == 2; });
    table.Update(R"({"a": null, "b": 3, "c": 4})"_json);
    RunUntil([&] { return heard.size() >= 5; });
    subscriber.reset();
    Await(table.Remove());
    Await(table.Get());
    EXPECT_THAT(heard, ElementsAre("Added a", "Added b", "Removed a", "Changed b", "Added c"));
}

TEST_P(DatabaseTest, HostileRequestsAreRefusedAndChangeNothing) {
    Await(At(Me(), "default", "x").Set("kept"));
    const std::string auth = "?auth=" + Await(Me().auth.Token());
    const std::string x = "/x.json" + auth, accounts = Settings::Text("backend.accounts") + "/accounts:";
    const std::string nested = std::string(200'000, '[') + "1" + std::string(200'000, ']');
    const std::pair<HttpRequest, int> cases[] = {
        {{"PUT", x, R"({"a":)"}, 400},
        {{"PUT", x, ""}, 400},
        {{"PUT", x, "\"\xff\""}, 400},
        {{"PUT", x, "1e999"}, 400},
        {{"PUT", x, nested}, 400},
        {{"PUT", x, '"' + std::string(2 << 20, 'a') + '"'}, 413},
        {{"PUT", x, Json::Array(Json::Items(50'000, 1)).Dump()}, 413},
        {{"PUT", x, R"({"ok":1,"a.b":1})"}, 400},
        {{"PUT", x, R"({"a/b":1})"}, 400},
        {{"PUT", x, R"({"":1})"}, 400},
        {{"PUT", x, R"({".sv":"other"})"}, 400},
        {{"PUT", "/x/../y.json" + auth, "1"}, 400},
        {{"PUT", "/x/a%00b.json" + auth, "1"}, 400},
        {{"PUT", "/x/%ff.json" + auth, "1"}, 400},
        {{"PUT", "/x/" + std::string(1000, 'k') + ".json" + auth, "1"}, 400},
        {{"PUT", x + "&ns=other", "1"}, 404},
        {{"PATCH", x, "[1]"}, 400},
        {{"PATCH", x, R"({"a":1,"a-":1,"a/b":2})"}, 400},
        {{"PATCH", x, R"({"a":1,"/a":2})"}, 400},
        {{"OPTIONS", x, "1"}, 204},
        {{.method = "PUT", .url = x, .body = "1", .ifMatch = "stale"}, 412},
        {{"GET", x + "&orderBy=Level"}, 400},
        {{"GET", x + "&orderBy=%22a%22&limitToLast=-1"}, 400},
        {{"GET", x + "&orderBy=%22a%22&limitToLast=18446744073709551615"}, 400},
        {{"GET", x + "&%ff=1"}, 400},
        {{"GET", "/x.json"}, 401},
        {{"DELETE", "/x.json?auth=z" + auth.substr(7)}, 401},
        {{"DELETE", x + "0"}, 401},
        {{"POST", accounts + "update", nested}, 400},
        {{"POST", accounts + "lookup", R"({"idToken":)" + nested + "}"}, 400},
        {{"POST", accounts + "signInWithIdp", R"({"postBody":"%%&&="})"}, 400},
        {{"POST", Settings::Text("backend.tokens"), "refresh_token=" + auth.substr(6)}, 400},
        {{"GET", "/backend.sqlite"}, 404},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(Await(Me().network.Send(request)).status, status)
            << request.method << ' ' << request.url.substr(0, 40) << ' ' << request.body.substr(0, 40);
    }
    EXPECT_EQ(Await(At(Me(), "default", "").Get()).Value(), R"({"x": "kept"})"_json);
}

// Under the rules that the game ships with, as players write the board.
class RacingPlayers : public BothWays {
    bool HasOpenRules() const override { return false; }
};
RUN_BOTH_WAYS(RacingPlayers);

Task<> WriteEntryTwice(DatabaseReference board, std::string player, int level) {
    const DatabaseReference entry = board.Child(player);
    co_await entry.Set(
        Json::Object({{"User_ID", player}, {"Level", level}, {"TimeStamp", 0}, {"Location", ""}}));
    co_await entry.Update(Json::Object({{"Level", level + 1000}, {"TimeStamp", ServerTimestamp()}}));
}

// A hundred players winning at once, each writing its own entry and then raising it, while the board's top
// ten is heard: each entry is there once with its last level, and what was heard last is the true top ten.
TEST_P(RacingPlayers, AHundredWritingOneBoardLoseAndDoubleNothing) {
    const Query top = At(Me(), "default", "leaderboard").OrderByChild("Level").LimitToLast(10);
    std::vector<int> heard;
    const Subscription listener = top.Listen(*this, [&](const Snapshot& now) {
        heard.clear();
        for (const Snapshot& entry : now.Children())
            heard.push_back(FromJson<int>(entry.Child("Level").Value()));
    });
    std::vector<std::unique_ptr<OnlineClient>> players(100);
    std::ranges::generate(players, NewPlayer);
    std::vector<Task<>> races;
    for (int i = 0; i < 100; ++i)
        races.push_back(
            WriteEntryTwice(At(*players[i], "default", "leaderboard"), players[i]->auth.UserId(), i + 1));
    RunUntil([&] { return std::ranges::none_of(races, &Task<>::IsRunning); });
    EXPECT_TRUE(std::ranges::all_of(races, &Task<>::Succeeded));

    const Json board = Await(At(Me(), "default", "leaderboard").Get()).Value();
    ASSERT_EQ(board.Size(), 100u);
    for (int i = 0; i < 100; ++i) {
        const Json& entry = board[players[i]->auth.UserId()];
        EXPECT_EQ(entry["Level"], Json(i + 1001));
        EXPECT_TRUE(entry["TimeStamp"].IsInteger());
    }
    const std::vector<int> truth = {1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1099, 1100};
    RunUntil([&] { return heard == truth; });
    Await(top.Get());
    EXPECT_EQ(heard, truth) << "nothing stale is heard after the truth";
    listener.Cancel();
}

}  // namespace
}  // namespace Platform
