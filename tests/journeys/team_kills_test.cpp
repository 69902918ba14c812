// A game killed at each moment of a team's making, joining and leaving: when the teams database has the
// change and the record not yet, and the moment after the player was shown it. At the next start the record
// and the database agree, the regional record counts the team's members, and a team's price is paid once.
#include <gmock/gmock.h>

#include "backend/backend_process.h"
#include "engine/base/strings.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"

namespace Systems {
namespace {

using Engine::Json;
using Engine::Split;

constexpr char kRecord[] =
    R"(--skip-intro --record '{"level":30,"coin":500,"userInfo":{"playerName":"Kim","playerNameChangeCount":1}}')";
constexpr char kArmed[] = "arm team\n";                    // The database has it, the record not yet.
constexpr char kShownThenKilled[] = "arm write\npause\n";  // The save after it never lands.

// A team "T" of one other member.
constexpr char kPutTeam[] =
    R"(db teams teams/T {"Team_ID":"T","Team_Name":"Owls","Description":"","Required_Level":0,"Team_Score":40,)"
    R"("Team_Badge":"1","Team_Owner":"a","Users":{"a":{"Level":40,"Player_Name":"Ann","User_ID":"a",)"
    R"("IsOwner":true}},"Team_Members":1,"Team_Country":"NZ","Team_TimeStamp":1})"
    "\n"
    R"(db teams team_leaderboard_local/NZ/T {"Team_ID":"T","Team_Name":"Owls","Team_Badge":"1",)"
    R"("Team_Score":40,"Team_Capacity":1})"
    "\n";

constexpr char kToTeams[] = "until scene Menu\nwait 1\ntap Teams\nwait 1\n";
constexpr char kCreate[] =
    "tap Create\ntap TeamName\ntype Night Owls\nkey Enter\ntap CreateTeam\nuntil text Say hello to your "
    "team!\n";
constexpr char kJoin[] =
    "until text Owls\ntap Owls\nuntil text 1/50\ntap JoinTeam\nuntil text Kim joined the team!\n";
constexpr char kLeave[] =
    "until text Owls\ntap TeamInfo\nuntil text 2/50\ntap LeaveTeam\ntap Yes\nuntil text Search\n";

struct Played {
    int status;
    std::vector<Json> answers;
};

Played Play(const std::filesystem::path& folder, std::string_view options, const std::string& script) {
    const DriveOutcome outcome = RunDrive(folder, options, script);
    Played run{outcome.status, {}};
    for (const std::string& line : Split(outcome.output, '\n')) {
        if (line.starts_with(R"({"ok")")) run.answers.push_back(Json::Parse(line));
    }
    return run;
}

// The record, the team and its regional record after the next start.
struct After {
    Json record, team, regional;
};

After StartAgain(const std::filesystem::path& folder) {
    const Played run = Play(folder, "", "until scene Menu\nwait 3\nrecord\ndb teams teams\n");
    EXPECT_EQ(run.status, 0);
    const Json record = run.answers.at(run.answers.size() - 2)["record"];
    Json teams = run.answers.back()["value"];
    const std::string id = record["userInfo"]["teamID"].AsString();
    const Json team = teams.IsObject() && teams.Size() == 1 ? teams.AsObject().front().second : teams["T"];
    const Played regional =
        Play(folder, "",
             team.IsObject() ? fmt::format("db teams team_leaderboard_local/{}/{}\n",
                                           team["Team_Country"].AsString(), team["Team_ID"].AsString())
                             : "db teams team_leaderboard_local\n");
    return {record, team, regional.answers.back()["value"]};
}

struct Case {
    const char* change;
    std::string before, script;
    bool isMember;  // Afterwards.
    size_t members;
    int coins;
};

TEST(TeamKills, AChangeOfTeamKilledAtAnyMomentIsFinishedAndAgreesWithTheDatabase) {
    const std::string join = kPutTeam + std::string(kToTeams) + kJoin;
    const std::vector<Case> cases = {
        {"create", "", kToTeams + std::string(kCreate), true, 1, 400},
        {"join", "", join, true, 2, 500},
        {"leave", join, kToTeams + std::string(kLeave), false, 1, 500},
    };
    for (const Case& c : cases) {
        for (const std::string moment : {kArmed, kShownThenKilled}) {
            const std::filesystem::path folder =
                Platform::DataFolder::File(fmt::format("{}-{}", c.change, moment.size()));
            const std::string before = c.before.empty() ? "record\n" : c.before;
            ASSERT_EQ(Play(folder, kRecord, before).status, 0) << c.change;
            const bool isArmed = moment == kArmed;
            const Played killed =
                Play(folder, "", (isArmed ? moment : "") + c.script + (isArmed ? "" : moment));
            EXPECT_EQ(killed.status, 137) << c.change << " " << moment;

            const After after = StartAgain(folder);
            const std::string where = fmt::format("{} killed at {}", c.change, moment);
            ASSERT_TRUE(after.team.IsObject())
                << where << " " << after.team.Dump() << " " << after.regional.Dump();
            const std::string id = after.team["Team_ID"].AsString();
            EXPECT_EQ(after.record["userInfo"]["teamID"], Json(c.isMember ? id : ""))
                << where << " " << after.team.Dump() << " " << after.regional.Dump();
            EXPECT_FALSE(after.record.Contains("teamChange"))
                << where << " " << after.team.Dump() << " " << after.regional.Dump();
            EXPECT_EQ(after.record["coin"], Json(c.coins))
                << where << " " << after.team.Dump() << " " << after.regional.Dump();
            const Json& users = after.team["Users"];
            EXPECT_EQ(users.Size(), c.members)
                << where << " " << after.team.Dump() << " " << after.regional.Dump();
            EXPECT_EQ(after.regional["Team_Capacity"], Json(static_cast<int64_t>(users.Size())))
                << where << " " << after.team.Dump() << " " << after.regional.Dump();
            EXPECT_EQ(after.regional["Team_Score"], after.team["Team_Score"])
                << where << " " << after.team.Dump() << " " << after.regional.Dump();
        }
    }
}

}  // namespace
}  // namespace Systems

namespace Systems {
namespace {

// On a shared backend, a team made and killed before the record heard of it is the player's at the next
// start, paid once, and its page is the player's own.
TEST(TeamKills, OnASharedBackendATeamMadeBeforeAKillIsThePlayersAtTheNextStart) {
    BackendProcess server(Platform::DataFolder::File("server-made"));
    const std::string backend = " --backend " + server.Url();
    const std::filesystem::path folder = Platform::DataFolder::File("maker");
    ASSERT_EQ(Play(folder, kRecord + backend, "record\n").status, 0);
    EXPECT_EQ(Play(folder, backend, kArmed + std::string(kToTeams) + kCreate).status, 137);
    const Played again =
        Play(folder, backend, std::string(kToTeams) + "until text Say hello to your team!\nrecord\n");
    ASSERT_EQ(again.status, 0);
    const Json record = again.answers.back()["record"];
    EXPECT_NE(record["userInfo"]["teamID"], Json(""));
    EXPECT_EQ(record["coin"], Json(400));
    EXPECT_FALSE(record.Contains("teamChange"));
}

// A join and a leave killed between the shared backend's commit and the record's save: the team's owner, in a
// game of her own, counts the player in after the join's next start and out after the leave's.
TEST(TeamKills, OnASharedBackendAJoinAndALeaveKilledHalfWayAreFinishedAtTheNextStart) {
    BackendProcess server(Platform::DataFolder::File("server-joined"));
    const std::string backend = " --backend " + server.Url();
    DriverProcess ana(
        {"--data", Platform::DataFolder::File("owner").string(), "--skip-intro", "--backend", server.Url(),
         "--record", R"({"level":30,"coin":500,"userInfo":{"playerName":"Ana","playerNameChangeCount":1}})"});
    for (const std::string_view line :
         Split(std::string(kToTeams) + kCreate + "tap TeamInfo\nuntil text 1/50\n", '\n'))
        if (!line.empty()) ASSERT_EQ(ana.Run(std::string(line))["ok"], Json(true)) << line;

    const std::filesystem::path folder = Platform::DataFolder::File("joiner");
    ASSERT_EQ(Play(folder, kRecord + backend, "record\n").status, 0);
    const std::string search =
        std::string(kToTeams) +
        "tap Search\ntap TeamName\ntype night\nkey Enter\ntap FindTeams\nuntil text Night Owls\n"
        "tap Night Owls\nuntil text 1/50\ntap JoinTeam\nuntil text Kim joined the team!\n";
    EXPECT_EQ(Play(folder, backend, kArmed + search).status, 137);
    Played again = Play(folder, backend, std::string(kToTeams) + "until text Night Owls\nrecord\n");
    EXPECT_NE(again.answers.back()["record"]["userInfo"]["teamID"], Json(""));
    EXPECT_EQ(ana.Run("until text 2/50")["ok"], Json(true));

    const std::string leave = std::string(kToTeams) + kLeave;
    EXPECT_EQ(Play(folder, backend, kArmed + leave).status, 137);
    again = Play(folder, backend, std::string(kToTeams) + "until text Search\nrecord\n");
    EXPECT_EQ(again.answers.back()["record"]["userInfo"]["teamID"], Json(""));
    EXPECT_EQ(ana.Run("until text 1/50")["ok"], Json(true));
}

}  // namespace
}  // namespace Systems
