/*
 * Breaks the link between client and backend in various ways and checks what survives: the network
 * goes away, tokens expire, stored data is damaged, or the backend process is killed. Further
 * tests cover the server's clock, remote configuration, the country lookup and installations. The
 * tests of drops first build a Watcher, which records each value and connection state it hears,
 * and later compare the whole record, so a missing or repeated event fails them. Time moves by
 * Clock and Frame, and failures are planted with Inject before the call that is to meet them.
 */
#include "backend/online_fixture.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"
#include "platform/storage/ciphers.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

using testing::ElementsAre;

// Listens to a node, and to the connection as the game does: going offline and back at every drop.
struct Watcher : Owner {
    // Returns once both listeners have reported, so a test starts with one value and one
    // connection state on record. The callbacks hold this object's address, so it must stay where
    // it was built.
    explicit Watcher(Database& database) {
        database.Root().Child("node").Listen(*this, [this](auto& now) { values.push_back(now.Value()); });
        database.Root().Child(".info/connected").Listen(*this, [this, &database](const Snapshot& now) {
            connected.push_back(now.Value().AsBool());
            // A drop leads to GoOffline and then GoOnline; a report of being connected leads to
            // GoOnline alone.
            if (!connected.back()) database.GoOffline();
            database.GoOnline();
        });
        RunUntil([this] { return !values.empty() && !connected.empty(); });
    }

    std::vector<Json> values;
    std::vector<bool> connected;
};

TEST_F(OnlineTest, OfflineTasksFaultAndListenersResume) {
    const Watcher watcher(Me().GetDatabase("default"));
    const DatabaseReference node = At(Me(), "default", "node");
    Me().network.SetOnline(false);
    EXPECT_EQ(ErrorCode(node.Set("lost")), DatabaseError::Disconnected);
    EXPECT_EQ(ErrorCode(node.Get()), DatabaseError::Disconnected);
    // Changed behind the client's back: thirty seconds of frames offline must bring no news of it.
    Online::WriteDatabase("default", "node", "meanwhile");
    Frame::RunFor(30);
    EXPECT_THAT(watcher.values, ElementsAre(Json()));

    Me().network.SetOnline(true);
    // A tenth of a second is all the client gets, so it must reconnect promptly however long it
    // was away. "lost" never shows up, as a write that failed offline is not sent later.
    Frame::RunFor(0.1f);
    EXPECT_THAT(watcher.values, ElementsAre(Json(), "meanwhile"));
    EXPECT_THAT(watcher.connected, ElementsAre(true, false, true));
}

TEST_F(OnlineTest, AnExpiredTokenIsRefusedAndRenewed) {
    const Watcher watcher(Me().GetDatabase("default"));
    const std::string old = Await(Me().auth.Token());
    Clock::Advance(TimeSpan::FromHours(2));
    // Sent raw, the old token is refused; the client's own write below must therefore renew it
    // first.
    EXPECT_EQ(Await(Me().network.Send({.url = "/node.json?auth=" + old})).status, 401);
    Await(At(Me(), "default", "node").Set(1));
    RunUntil([&] { return watcher.values.back() == 1; });

    // As when the server's clock is ahead of the device's.
    Me().network.Inject({.urlPart = "/node", .response = {401, R"({"error": "Auth token is expired"})"}});
    // The planted refusal hits a token that is still good by the device's clock, so the client
    // must renew on the server's word and ask again.
    EXPECT_EQ(Await(At(Me(), "default", "node").Get()).Value(), 1);
}

TEST_F(OnlineTest, DamagedEmbeddedDataIsSetAside) {
    // Disconnecting first lets go of the database file before it is overwritten with bytes that
    // are no database.
    Online::Disconnect();
    WriteFileAtomically(DataFolder::File("backend/backend.sqlite"), std::string(4096, 'x'));
    Online::Connect({});
    Await(Online::CheckDependencies());
    // The user kept on the device is unknown to the fresh backend, so the old sign-in fails while
    // a new one works.
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Token()), AuthErrorCode::InvalidUserToken);
    EXPECT_FALSE(Await(Me().auth.SignInAnonymously()).userId.empty());
    EXPECT_TRUE(exists(DataFolder::File("backend.damaged-1")));
}

TEST_F(OverHttp, AcknowledgedWritesSurviveAKillAndClientsPickUpAgain) {
    const Watcher watcher(Me().GetDatabase("default"));
    const DatabaseReference log = At(Me(), "default", "log"), node = At(Me(), "default", "node");
    std::vector<Task<>> writes;
    // None is awaited, so the kill below lands among writes at different stages.
    for (int i = 0; i < 200; ++i) writes.push_back(log.Child(fmt::format("k{}", i)).Set(i));
    // Index 20 is the 21st write; with it acknowledged, there is at least one write that must
    // survive.
    RunUntil([&] { return writes[20].Succeeded(); });
    process->Stop(SIGKILL);
    // Every write must settle first, as the check below knows only faulted and succeeded ones.
    RunUntil([&] { return !watcher.connected.back() && std::ranges::none_of(writes, &Task<>::IsRunning); });
    EXPECT_EQ(ErrorCode(node.Set("lost")), DatabaseError::Disconnected);

    process->Start();
    RunUntil([&] { return watcher.connected.back(); });
    const Snapshot stored = Await(log.Get());
    // A write that succeeded must be stored. One that faulted may be there or not, since the kill
    // can fall between storing it and answering.
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(writes[i].IsFaulted() || stored.HasChild(fmt::format("k{}", i))) << i;
    const auto other = NewPlayer();
    Await(At(*other, "default", "node").Set("back"));
    RunUntil([&] { return watcher.values.size() > 1; });
    // Listening resumes without repeating the empty value, and the failed "lost" never arrives.
    EXPECT_THAT(watcher.values, ElementsAre(Json(), "back"));
    EXPECT_THAT(watcher.connected, ElementsAre(true, false, true));
}

class ConfigTest : public BothWays {};
RUN_BOTH_WAYS(ConfigTest);

TEST_F(OverHttp, TheServersClockIsReadFromItsAnswers) {
    const DateTime real =
        DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
    // The device is set a day behind while the backend process keeps real time, so the offset
    // should be about +86,400,000 ms.
    Clock::SetUtc(real - TimeSpan::FromDays(1));
    Restart();
    std::optional<double> offset;
    const Owner listener;
    At(Me(), "default", ".info/serverTimeOffset").Listen(listener, [&](const Snapshot& now) {
        // Zero is passed over, as it may come before an answer has told the server's time.
        if (now.Value().AsDouble() != 0) offset = now.Value().AsDouble();
    });
    RunUntil([&] { return offset.has_value(); });
    EXPECT_NEAR(*offset, TimeSpan::FromDays(1).TotalMilliseconds(), 3000);
}

TEST_F(OverHttp, ServesTheOperatorsConfigurationAndCountry) {
    // Puts a new file in place, restarts, fetches, and sums up the outcome as "status a b".
    const auto fetch = [this](const char* file) {
        WriteFileAtomically(DataFolder::File("server/remote_config.json"), file);
        Restart();
        RemoteConfig& config = Me().remoteConfig;
        // 3,600,000 ms is one hour, the least time between two fetches.
        config.SetSettings({.fetchTimeoutMs = 0, .minimumFetchIntervalMs = 3'600'000});
        config.SetDefaults({{"a", "default"}, {"b", "default"}});
        const Task<> task = config.FetchAndActivate();
        // Waits without Await, which would throw when the fetch fails; the fault is compared with
        // the reported status instead.
        RunUntil([&] { return !task.IsRunning(); });
        EXPECT_EQ(task.IsFaulted(), config.Info().status == FetchStatus::Failure);
        auto values = config.AllValues();
        return fmt::format("{} {} {}", EnumName(config.Info().status), values["a"].text, values["b"].text);
    };
    // An object is served as its compact text with its keys in their own order, z before y.
    EXPECT_EQ(fetch(R"({"a": {"z": 1, "y": 2}})"), R"(Success {"z":1,"y":2} default)");
    // Within the hour the file is not asked for, so the earlier values stand and the new "b" goes
    // unseen.
    EXPECT_EQ(fetch(R"({"b": "too soon"})"), R"(Success {"z":1,"y":2} default)");
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(fetch("{broken"), R"(Failure {"z":1,"y":2} default)");
    // No time passes after the failure, so a failed fetch does not start the hour anew. "a" has
    // left the file and falls back to its default.
    EXPECT_EQ(fetch(R"({"b": "new"})"), "Success default new");
}

// As the hosted function does, the lookup answers only an id token of this backend, sealed with the save key.
TEST_F(OverHttp, TheCountryIsToldOnlyForATokenItCanCheck) {
    const auto ask = [](const std::string& sealed) {
        return Await(Me().CallFunction("verifyIDToken", {{"auth_token", sealed}}));
    };
    // The backend process is started with this same save key, so it can open what is sealed here.
    const auto seal = [](const std::string& text) {
        return ToBase64(TripleDesEncrypt(text, Md5(Settings::Text("save.key"))));
    };
    // A token at hand comes at once.
    const auto tokenOf = [](OnlineClient& client) {
        const Task<std::string> token = client.auth.RequestToken();
        RunUntil([&] { return !token.IsRunning(); });
        return token.Result();
    };
    const std::string token = tokenOf(Me());
    EXPECT_EQ(Json::Parse(ask(seal(token)).body)["data"]["country"], "NZ");
    // Keeps the header and claims and swaps the signature: "h.p.s" becomes "h.p.AAAA".
    const std::string forged = token.substr(0, token.rfind('.') + 1) + "AAAA";
    // In turn: nothing, text that is no sealed token, a good token left unsealed, a sealed token
    // with a wrong signature, and sealed text that is no token.
    for (const std::string& wrong :
         {std::string(), std::string("a+b="), token, seal(forged), seal("a.b.c")}) {
        EXPECT_EQ(ask(wrong).status, 401) << wrong;
    }
    const auto other = NewPlayer();
    // Taken before the deletion, so its signature and age are in order and only the missing
    // account can refuse it.
    const std::string deleted = tokenOf(*other);
    Await(other->auth.DeleteUser());
    EXPECT_EQ(ask(seal(deleted)).status, 401) << "the token of a deleted account";
}

TEST_P(ConfigTest, AnInstallationRenewsItsTokenAndStartsAgainWhenForgotten) {
    RemoteConfig& config = Me().remoteConfig;
    Await(config.FetchAndActivate());
    const Installation first = Await(Me().installations.Current());
    EXPECT_EQ(first.id.size(), 22u);
    EXPECT_EQ(Await(Me().installations.Current()).token, first.token);

    // After a week the token is replaced but the installation keeps its id.
    Clock::Advance(TimeSpan::FromDays(7));
    config.Expire();
    Await(config.FetchAndActivate());
    const Installation renewed = Await(Me().installations.Current());
    EXPECT_EQ(renewed.id, first.id);
    EXPECT_NE(renewed.token, first.token);

    Clock::Advance(TimeSpan::FromDays(7));
    config.Expire();
    // A 404 to the renewal says the backend no longer knows the installation, so the client
    // registers anew under another id.
    Me().network.Inject({.urlPart = "authTokens:generate", .response = {404, "{}"}});
    Await(config.FetchAndActivate());
    EXPECT_NE(Await(Me().installations.Current()).id, first.id);

    // The old id must not come back from what the device kept.
    Restart();
    EXPECT_NE(Await(Me().installations.Current()).id, first.id);
}

TEST_F(OnlineTest, AThrottledFetchStaysThrottledForAWhile) {
    Online::Connect({.servedConfig = R"({"flag": true})"_json});
    RemoteConfig& config = Me().remoteConfig;
    // Only one 429 is planted; the second failure below comes from the client holding back by
    // itself.
    Me().network.Inject({.urlPart = "firebase:fetch", .response = {429}});
    EXPECT_THROW(Await(config.FetchAndActivate()), Failure);
    EXPECT_THROW(Await(config.FetchAndActivate()), Failure);
    EXPECT_EQ(config.Info().failureReason, FetchFailureReason::Throttled);
    // The wait ends exactly at this time, so a fetch at that very moment must go through.
    Clock::SetUtc(config.Info().throttledUntil);
    Await(config.FetchAndActivate());
    EXPECT_TRUE(config.AllValues()["flag"].AsBool());
}

}  // namespace
}  // namespace Platform
