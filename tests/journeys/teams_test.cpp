// Two players, each in a game of their own, on one shared backend: a team from its making to its handing on.
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/backend_process.h"
#include "engine/base/json.h"
#include "engine/content/catalogue.h"
#include "platform/storage/data_folder.h"
#include "support/game_test.h"

namespace Systems {
namespace {

// The driver's program, spoken to a line at a time.
class Game {
public:
    Game(const std::string& backend, const std::string& name) {
        const auto program = Catalogue::DefaultFolder().parent_path() / "stackmoor-drive";
        const std::string folder = DataFolder::File(name).string();
        const std::string record = fmt::format(
            R"({{"level":30,"coin":500,"userInfo":{{"playerName":"{}","playerNameChangeCount":1}}}})", name);
        int input[2], output[2];
        // Each game holds the ends of its own pipes only, or one would never see the end of its input.
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (_id = fork()) < 0)
            throw std::runtime_error("No game");
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const std::string log = DataFolder::File(name + ".log").string();
            dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            execl(program.c_str(), "stackmoor-drive", "--skip-intro", "--backend", backend.c_str(), "--data",
                  folder.c_str(), "--record", record.c_str(), nullptr);
            _exit(1);
        }
        close(input[0]);
        close(output[1]);
        _commands = fdopen(input[1], "w");
        _answers = fdopen(output[0], "r");
    }
    ~Game() {
        fclose(_commands);
        int status = 0;
        waitpid(_id, &status, 0);
        fclose(_answers);
    }

    Json operator()(std::string_view line) {
        fmt::print(_commands, "{}\n", line);
        fflush(_commands);
        char* text = nullptr;
        size_t size = 0;
        const bool answered = getline(&text, &size, _answers) > 0;
        const std::string answer = answered ? text : "";
        free(text);
        const auto json = Json::TryParse(answer);
        EXPECT_TRUE(json && (*json)["ok"].AsBool()) << line << ": " << answer;
        return json.value_or(Json());
    }

private:
    pid_t _id = 0;
    FILE* _commands = nullptr;
    FILE* _answers = nullptr;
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

}  // namespace
}  // namespace Systems
