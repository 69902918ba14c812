// Two players, each in a game of their own, on one shared backend: a team from its making to its handing on.
#include "backend/backend_process.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"
#include "support/game_test.h"

namespace Systems {
namespace {

// A player's game on the shared backend, whose every command has to succeed.
class Game {
public:
    Game(const std::string& backend, const std::string& name)
        : _process(
              {"--data", DataFolder::File(name).string(), "--skip-intro", "--backend", backend, "--record",
               fmt::format(
                   R"({{"level":30,"coin":500,"userInfo":{{"playerName":"{}","playerNameChangeCount":1}}}})",
                   name)}) {}

    Json operator()(const std::string& line) {
        Json answer = _process.Run(line);
        EXPECT_TRUE(answer["ok"] == Json(true)) << line << ": " << answer.Dump();
        return answer;
    }

private:
    DriverProcess _process;
};

TEST(TeamsTogether, TwoPlayersMakeAndShareATeamAndHandItOn) {
    BackendProcess backend(DataFolder::File("server"));
    Game ana(backend.Url(), "Ana");
    Game ben(backend.Url(), "Ben");
    for (Game* game : {&ana, &ben}) {
        (*game)("until scene Menu");
        (*game)("wait 1");
        (*game)("tap Teams");
        (*game)("wait 1");
    }

    ana("tap Create");
    ana("tap TeamName");
    ana("type Night Owls");
    ana("key Enter");
    ana("tap CreateTeam");
    ana("until text Say hello to your team!");

    ben("tap Search");
    ben("tap TeamName");
    ben("type night");
    ben("key Enter");
    ben("tap FindTeams");
    ben("until text Night Owls");
    ben("tap Night Owls");
    ben("until text 1/50");
    ben("tap JoinTeam");
    ben("until text Ben joined the team!");
    ana("until text Ben joined the team!");

    ana("tap ChatText");
    ana("type Welcome, <b>Ben</b>!");
    ana("key Enter");
    ben("until text Welcome, <b>Ben</b>!");

    ben("tap AskLives");
    ben("until text 0/5");
    ana("until text asking for lives!");
    ana("tap Help");
    ana("until text 1/5");
    EXPECT_EQ(ana("record")["record"]["coin"], Json(405));
    ben("until text 1/5");
    ben("wait 1");
    EXPECT_EQ(ben("record")["record"]["extraLife"], Json(1));

    ana("tap TeamInfo");
    ana("until text 2/50");
    ana("tap LeaveTeam");
    ana("tap Yes");
    ana("until text 1/50");  // Back among those looking for a team, which has one member left.
    ben("until text Ana left the team!");
    ben("tap TeamInfo");
    ben("until text 1/50");
    const Json screen = ben("screen");
    EXPECT_NE(screen.Dump().find("EditTeam"), std::string::npos) << "Ben owns the team now";
}

// Under the shipped rules of the shared backend: the owner's edit, a member's win on the team and regional
// boards, a member's leave, the owner's, and the last one's, which takes the team away.
TEST(TeamsTogether, ThreePlayersEditScoreAndLeaveUntilTheTeamIsGone) {
    BackendProcess backend(DataFolder::File("hawks"));
    Game ada(backend.Url(), "Ada");
    Game bea(backend.Url(), "Bea");
    Game cleo(backend.Url(), "Cleo");
    for (Game* game : {&ada, &bea, &cleo}) {
        (*game)("until scene Menu");
        (*game)("wait 1");
        (*game)("tap Teams");
        (*game)("wait 1");
    }
    ada("tap Create");
    ada("tap TeamName");
    ada("type Hill Hawks");
    ada("key Enter");
    ada("tap CreateTeam");
    ada("until text Say hello to your team!");
    for (Game* game : {&bea, &cleo}) {
        (*game)("tap Search");
        (*game)("tap TeamName");
        (*game)("type hill");
        (*game)("key Enter");
        (*game)("tap FindTeams");
        (*game)("until text Hill Hawks");
        (*game)("tap Hill Hawks");
        (*game)("until text /50");
        (*game)("tap JoinTeam");
    }
    bea("until text Bea joined the team!");
    cleo("until text Cleo joined the team!");
    ada("until text Cleo joined the team!");

    ada("tap TeamInfo");
    ada("until text 3/50");
    ada("until text 90");  // The three players' levels.
    ada("tap EditTeam");
    ada("wait 1");
    ada("tap TeamDescription");
    ada("type We hunt by day.");
    ada("key Enter");
    ada("tap Save");
    bea("tap TeamInfo");
    bea("until text We hunt by day.");

    // A won level counts one for the team, which its page and the regional board follow.
    cleo("campaign 31");
    bea("until text 91");
    ada("tap close");
    ada("tap Ranks");
    ada("wait 1");
    ada("tap TeamsTab");
    ada("tap Local");
    ada("until text Hill Hawks");
    ada("until text 91");

    cleo("tap Teams");
    cleo("wait 1");
    cleo("tap TeamInfo");
    cleo("tap LeaveTeam");
    cleo("tap Yes");
    cleo("until text 2/50");  // Among those looking for a team again.
    bea("until text 2/50");
    bea("until text 60");  // The leaver's level, with its win, is gone from the score.

    ada("tap Teams");
    ada("wait 1");
    ada("until text Cleo left the team!");
    ada("tap TeamInfo");
    ada("tap LeaveTeam");
    ada("tap Yes");
    ada("until text 1/50");
    bea("until text 1/50");
    const Json screen = bea("screen");
    EXPECT_NE(screen.Dump().find("EditTeam"), std::string::npos) << "Bea owns the team now";

    bea("tap LeaveTeam");
    bea("tap Yes");
    bea("until text No teams yet.");
    cleo("tap Search");
    cleo("tap TeamName");
    cleo("type hill");
    cleo("key Enter");
    cleo("tap FindTeams");
    cleo("until text No team by that name.");
}

}  // namespace
}  // namespace Systems
