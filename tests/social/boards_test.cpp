// The boards and the team records behind them, against the embedded backend.
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "platform/online/online.h"
#include "services/account/auth_manager.h"
#include "services/account/player_updates.h"
#include "social/boards/leaderboard_manager.h"
#include "social/boards/team_leaderboard_manager.h"
#include "social/league/league_leaderboard_manager.h"
#include "social/records/leaderboard_entry.h"
#include "social/teams/team_queries.h"
#include "social/teams/team_updates.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using testing::ElementsAre;

// Checks the managers behind the boards without tapping: each test writes through the game's own
// calls, lets the game run, then compares the database with the ranks that the managers hold.
// Writes and listeners finish only while the game runs, so a Wait stands between an action and its
// check, and Finish does the same for tasks. PutTeam and Teams write and read the separate "teams"
// database. The user's id and country are kept from the start, so tests can still look at the old
// place after the country has changed.
class Boards : public GameTest {
protected:
    void SetUp() override {
        StartInMenu({.record = R"({"level":20})"});
        Wait(2);
        user = UserInfo::GetUserID();
        country = UserInfo::GetCountryCode();
    }

    // The player's own team has them as its owner and only member.
    void PutTeam(const std::string& id, const std::string& name, const std::string& teamCountry = "",
                 bool isOwn = false) const {
        // The score of 140 is the base for the win test, which expects 141.
        TeamInfo team(id, name, "", 0, 140, "1", isOwn ? user : "owner", teamCountry);
        // The member starts at level 1, so one win is expected to leave 2.
        if (isOwn) team.Users.emplace_back(user, "Me", 1, true);
        Online::WriteDatabase("teams", "teams/" + id, team.ToDictionary());
    }
    static Json Teams(const std::string& path) { return Online::ReadDatabase("teams", path); }
    // Keeps the order of the list, so comparing with ElementsAre checks the ranking and not just
    // who is on the board.
    static std::vector<std::string> Ids(const BoardList& list) {
        std::vector<std::string> ids;
        for (const auto& entry : list) ids.push_back(entry->ID);
        return ids;
    }
    // The task moves on only while the game runs, so the result is read after a second of running.
    // Work that takes longer does not belong here.
    template <class T>
    T Finish(Task<T> task) {
        Wait(1);
        return task.Result();
    }

    std::string user;
    std::string country;
};

TEST_F(Boards, RankBestFirstDropBrokenRecordsAndEmptyAgain) {
    // Starts from a complete record and then sets the level. With `whole` false the Location is
    // removed, which is enough for the board to drop the record.
    const auto put = [](const char* id, Json level, bool whole = true) {
        Json record = LeaderboardEntry({}, 0, id, {}, 0).ToDictionary();
        record.Set("Level", level);
        if (!whole) record.Erase("Location");
        Online::WriteDatabase("default", std::string("leaderboard/") + id, record);
    };
    put("a", 7);
    put("b", 7);
    // Level 99 would lead the board, so its absence from the ranks shows that the record was
    // dropped and not merely ranked low.
    put("broken", 99, false);
    Finish(PlayerLevelUpdateHandler::Handle(19));
    // The player's 19 beats both sevens. Between equal levels the later key comes first, so b
    // stands before a.
    EXPECT_THAT(Ids(LeaderboardManager::GlobalPlayerTopRanks), ElementsAre(user, "b", "a"));
    EXPECT_THAT(Ids(LeaderboardManager::RegionalPlayerTopRanks), ElementsAre(user));

    Finish(AuthManager::Instance()->DeleteUserAsync());
    Wait(3);
    EXPECT_THAT(Ids(LeaderboardManager::GlobalPlayerTopRanks), ElementsAre("b", "a"));
    // The player was the only one on a regional board, so the whole node disappears with the
    // entry, and the list in memory has to become empty as well.
    EXPECT_TRUE(Online::ReadDatabase("default", "local_leaderboard").IsNull());
    EXPECT_TRUE(LeaderboardManager::RegionalPlayerTopRanks.empty());
}

TEST_F(Boards, EachWriteLeavesTheRecordsOfBothBoardsInShape) {
    // Reads one field of the player's entry from the global board, checks that the regional copy
    // equals it and returns it, so each later expectation covers both boards.
    const auto both = [this](const char* field) {
        const Json global = Online::ReadDatabase("default", "leaderboard/" + user + "/" + field);
        EXPECT_EQ(
            Online::ReadDatabase("default", fmt::format("local_leaderboard/{}/{}/{}", country, user, field)),
            global);
        return global;
    };
    // There is no entry yet, so this writes a full one: the level is 19, one below the player's
    // current 20, and a score of zero is left out instead of being stored.
    LeaderboardManager::WriteLeaderBoardEntryForLeagueScore(0);
    Wait(1);
    EXPECT_EQ(both("Level"), Json(19)) << "the last level completed";
    EXPECT_TRUE(both("LeagueScore").IsNull());

    LeaderboardManager::WriteLeaderBoardEntryForLeagueScore(7);
    Wait(1);
    EXPECT_EQ(both("LeagueScore"), Json(7));
    Player().seasonalPassIAPActivation = true;
    // The record is written anew and not merged, so the 7 from before is lost, and the pass bought
    // a moment ago travels along in Data.
    LeaderboardManager::WriteLeaderBoardEntryForLevel(20);
    Wait(1);
    EXPECT_TRUE(both("LeagueScore").IsNull()) << "a level write replaces the whole record";
    EXPECT_EQ(both("Data"), Json::Object({{"GoldenPassActivation", true}}));

    Command("online off");
    Wait(2);
    // The answer is not used here; only the dump taken after the offline writes is searched for
    // failures.
    Command("events");
    LeaderboardManager::WriteLeaderBoardEntryForLevel(30);
    LeagueLeaderboardManager::WriteLeagueLeaderboardEntry(5);
    Command("online on");
    Wait(2);
    // The level is still 20 and not 30: writes made offline are dropped and are not sent later
    // when the connection returns.
    EXPECT_EQ(both("Level"), Json(20));
    EXPECT_TRUE(Online::ReadDatabase("default", "league_events_leaderboard").IsNull());
    EXPECT_THAT(Command("events").Dump(), testing::Not(testing::HasSubstr("failed"))) << "skipped, not tried";
}

TEST_F(Boards, AnAdoptedRecordIsWrittenWithItsLastCompletedLevel) {
    PlayerDataState adopted = Player();
    adopted.level = 40;
    // No board call is made here. Taking over a record is itself expected to write the entry, with
    // 40 - 1 = 39 as its level.
    SaveManager::SetPlayerDataState(adopted);
    Wait(1);
    EXPECT_EQ(Online::ReadDatabase("default", "leaderboard/" + user + "/Level"), Json(39));
}

// The access rules keep a player on one country's board: that of its global entry.
TEST_F(Boards, APlayerWhoseCountryChangesMovesToTheNewCountrysBoardAndLeavesTheOld) {
    const auto on = [this](const std::string& place) {
        return !Online::ReadDatabase("default", fmt::format("local_leaderboard/{}/{}", place, user)).IsNull();
    };
    LeaderboardManager::WriteLeaderBoardEntryForLevel(19);
    Wait(1);
    // Asserted first, because leaving the old board proves something only if the player was on it.
    ASSERT_TRUE(on(country));
    UserInfo::SetCountryCode("XY");
    LeaderboardManager::WriteLeaderBoardEntryForLevel(20);
    Wait(1);
    // Compared as a pair so that a failure prints both boards at once.
    EXPECT_EQ(std::pair(on(country), on("XY")), std::pair(false, true));
    EXPECT_EQ(Online::ReadDatabase("default", "leaderboard/" + user + "/Location"), Json("XY"));

    UserInfo::SetCountryCode("XZ");
    // A league score normally updates an entry in place, but after a change of country it too has
    // to move the entry, taking the score along.
    LeaderboardManager::WriteLeaderBoardEntryForLeagueScore(4);
    Wait(1);
    EXPECT_EQ(std::pair(on("XY"), on("XZ")), std::pair(false, true));
    EXPECT_EQ(Online::ReadDatabase("default", "local_leaderboard/XZ/" + user + "/LeagueScore"), Json(4));

    // The entry now lies under XZ while the player's country says XY. The deletion has to find it
    // by the Location in the global entry; going by the current country would leave it behind.
    UserInfo::SetCountryCode("XY");
    Finish(LeaderboardManager::DeleteUserDataFromLeaderboard(user));
    EXPECT_TRUE(Online::ReadDatabase("default", "leaderboard").IsNull());
    EXPECT_TRUE(Online::ReadDatabase("default", "local_leaderboard").IsNull());
}

TEST_F(Boards, ALeagueScoreOnAnEntryOfAnOlderShapeWritesItWhole) {
    UserInfo::SetCountryCode("");
    // An entry with just an id and a level lacks fields that the boards ask for. Adding the score
    // alone would leave it incomplete, so the whole entry is written and the level goes from the
    // old 5 to 19.
    Online::WriteDatabase("default", "leaderboard/" + user, Json::Object({{"User_ID", user}, {"Level", 5}}));
    LeaderboardManager::WriteLeaderBoardEntryForLeagueScore(3);
    Wait(1);
    const Json entry = Online::ReadDatabase("default", "leaderboard/" + user);
    EXPECT_EQ(std::pair(entry["LeagueScore"], entry["Level"]), std::pair(Json(3), Json(19)));
}

TEST_F(Boards, AnEntryThatTheServerRefusesIsSaidAndLeavesNothing) {
    LeaderboardManager::WriteLeaderBoardEntryForLevel(6001);  // Past the campaign's last level.
    Wait(1);
    EXPECT_TRUE(Shows("The server refused this board entry."));
    // Lets the first message go away, so that the second check cannot pass on the text of the
    // first.
    Wait(3);
    LeagueLeaderboardManager::WriteLeagueLeaderboardEntry(1801);  // Past what the rounds give.
    Wait(1);
    EXPECT_TRUE(Shows("The server refused this board entry."));
    // Reads the whole database: no board, global, regional or league, may keep a part of a refused
    // entry.
    EXPECT_TRUE(Online::ReadDatabase("default", "").IsNull());
    EXPECT_TRUE(LeaderboardManager::GlobalPlayerTopRanks.empty());
}

TEST_F(Boards, ASecondSignInKeepsOneListenerForEachBoard) {
    int updates = 0;
    const Owner listener;
    LeaderboardManager::OnLeaderboardUpdated.Subscribe(listener, [&] { ++updates; });
    // Signing in has already set up the listeners, and two more refreshes follow. If each added
    // its own, the single write below would be counted several times.
    LeaderboardManager::Instance()->RefreshAllScores();
    LeaderboardManager::Instance()->RefreshAllScores();
    Wait(1);
    // The refreshes may report updates themselves, so counting starts again from here.
    updates = 0;
    Online::WriteDatabase("default", "leaderboard/x", LeaderboardEntry({}, 3, "x", {}, 0).ToDictionary());
    Wait(1);
    EXPECT_EQ(updates, 1);
}

TEST_F(Boards, AWinReachesTheTeamsOwnRegionAndTheBoardsOpenWithTeams) {
    PutTeam("t", "Owls", country, true);
    const std::string regional = "team_leaderboard_local/" + country;
    Online::WriteDatabase("teams", regional + "/t",
                          TeamLocalLeaderboardEntry("t", "Owls", "1", 140, 1).ToDictionary());
    // A record with nothing but a score. Its 999 would lead the region if incomplete team records
    // were not dropped.
    Online::WriteDatabase("teams", regional + "/stub/Team_Score", 999);
    UserInfo::SetTeamId("t");
    Wait(1);
    const auto boards = TeamLeaderboardManager::Instance();
    // At level 20 the team boards are still closed and hold nothing, although the database has
    // teams.
    EXPECT_TRUE(boards->GlobalTeamTopRanks.empty());

    // The new level 21 is saved first and then the win of level 20 is handled, so the handler
    // meets a player for whom teams are open.
    DataManager::SaveToPlayerState(PlayerDataType::level, 21);
    Finish(PlayerLevelUpdateHandler::Handle(20));
    // The level that the team counts for the member steps with its score: a win adds one to both.
    EXPECT_EQ(Teams("teams/t/Users/" + user + "/Level"), Json(2));
    ASSERT_THAT(Ids(boards->RegionalTeamTopRanks), ElementsAre("t"));
    // 140 plus one for the win, the same on the regional and the global board.
    EXPECT_EQ(boards->RegionalTeamTopRanks[0]->OrderValue, 141);
    EXPECT_EQ(boards->GlobalTeamTopRanks.at(0)->OrderValue, 141);

    // The player's country now differs from the team's. The new badge has to reach the team's
    // entry in its own region, and no entry may appear under XX.
    UserInfo::SetCountryCode("XX");
    TeamInfoUpdateCommand("t", -1, std::nullopt, "7").Execute();
    Wait(1);
    EXPECT_EQ(Teams(regional + "/t/Team_Badge"), Json("7"));
    EXPECT_TRUE(Teams("team_leaderboard_local/XX").IsNull());
}

TEST_F(Boards, WritesToATeamThatIsGoneLeaveNoStub) {
    // No team with this id exists. Adding a score or a member's name below it would create a
    // record with only those fields, so the team database has to stay empty while the player's own
    // writes go through.
    UserInfo::SetTeamId("gone");
    Finish(PlayerLevelUpdateHandler::Handle(19));
    EXPECT_TRUE(Finish(Systems::Run(PlayerNameUpdateCommand("Mira"))));
    EXPECT_TRUE(Teams("").IsNull());
    EXPECT_EQ(LeaderboardManager::GlobalPlayerTopRanks.at(0)->DisplayName, "Mira");

    Online::Client().network.SetOnline(false);
    // Offline the rename fails as a whole: the name stays Mira, and the count of changes stays at
    // the 1 from the rename that worked.
    EXPECT_FALSE(Finish(Systems::Run(PlayerNameUpdateCommand("Otto"))));
    EXPECT_EQ(UserInfo::GetPlayerName(), "Mira");
    EXPECT_EQ(Player().userInfo.playerNameChangeCount, 1);
}

TEST_F(Boards, SearchIgnoresCaseInAnyScript) {
    int id = 0;
    for (const char* name : {"Owls", "owl post", "OWLETS", "Owen", "Éclair", "Совы"})
        PutTeam(fmt::format("t{}", ++id), name);
    const auto names = [this](const char* keyword) {
        std::vector<std::string> found;
        const auto teams = Finish(Systems::Run(SearchTeamCommand(keyword)));
        for (const TeamInfo& team : teams.value()) found.push_back(team.DisplayName);
        return found;
    };
    // The teams have equal scores, and the expected order is descending by character code:
    // lowercase "o" sorts after "O", and "Ow" after "OW". "Owen" does not contain the keyword.
    EXPECT_THAT(names("oWl"), ElementsAre("owl post", "Owls", "OWLETS"));
    EXPECT_THAT(names("owle"), ElementsAre("OWLETS"));
    EXPECT_THAT(names("éc"), ElementsAre("Éclair"));
    EXPECT_THAT(names("сОВ"), ElementsAre("Совы"));
}

TEST_F(Boards, ATeamIsFollowedDespiteBadMembersAndOnlyWhileWanted) {
    PutTeam("t", "Owls");
    Online::WriteDatabase("teams", "teams/t/Users/a",
                          Json::Parse(R"({"User_ID":"a","Player_Name":"A","Level":45})"));
    // The level is text. One unreadable member must not keep the team or its other members from
    // arriving.
    Online::WriteDatabase("teams", "teams/t/Users/b",
                          Json::Parse(R"({"User_ID":"b","Player_Name":"B","Level":"x"})"));
    std::vector<std::optional<TeamInfo>> seen;
    // Declared after `seen`, which the callback refers to, so the command is destroyed first.
    TeamInfoCommand command("t");
    command.teamInfoCallback = [&](const auto& team) { seen.push_back(team); };
    command.Execute();
    // Stopped before the game has run, so not even the first value may be delivered. The same
    // command can be executed again afterwards.
    command.DeactivateValueListener();
    Wait(1);
    EXPECT_TRUE(seen.empty());

    command.Execute();
    Wait(1);
    ASSERT_EQ(seen.at(0)->TeamCapacity(), 2);
    EXPECT_EQ(seen[0]->Users[0].ID, "a");
    // Writing an empty value removes the team, and the follower is told so by a nullopt.
    Online::WriteDatabase("teams", "teams/t", {});
    Wait(1);
    EXPECT_FALSE(seen.back());
}

}  // namespace
}  // namespace Systems

namespace Systems {
namespace {

TEST(QueryParameters, ClampTheCountAndTheTimesAsTheyAreSet) {
    struct Case {
        int count;
        int64_t endTime, interval;
        int wantCount;
        int64_t wantEnd, wantInterval;
    };
    // A count is held between 0 and 100, so 250 becomes 100 and -3 becomes 0. An interval longer
    // than the end time is cut to it, as 7200 to 3600. The end time counts as it was passed: -5
    // limits the interval to -5 although the stored end becomes 0. An end of 0 sets no limit.
    for (const Case& c : {Case{250, -5, -1, 100, 0, -5}, Case{10, 3600, 7200, 10, 3600, 3600},
                          Case{-3, 0, 7'257'600, 0, 0, 7'257'600}}) {
        QueryParameters window;
        window.UpdateRetrievalParams(c.count, c.endTime, c.interval);
        EXPECT_EQ(window.ScoresToRetrieve(), c.wantCount);
        EXPECT_EQ(window.EndTime(), c.wantEnd);
        EXPECT_EQ(window.Interval(), c.wantInterval);
    }
}

}  // namespace
}  // namespace Systems
