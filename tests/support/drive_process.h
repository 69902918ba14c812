// The driver's program run as a process of its own on one player's folder, as an outside script runs it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/json.h"
#include "engine/content/catalogue.h"
#include "platform/storage/files.h"

namespace Systems {

struct DriveOutcome {
    int status;
    std::string output;  // The answers, and the log lines.
};

inline std::filesystem::path DriveProgram() {
    return Engine::Catalogue::DefaultFolder().parent_path() / "stackmoor-drive";
}

// Runs the commands of `script`, one a line, until their end closes the game.
inline DriveOutcome RunDrive(const std::filesystem::path& folder, std::string_view options,
                             std::string_view script) {
    const std::filesystem::path commands = folder.string() + ".commands";
    Platform::WriteFileAtomically(commands, script);
    const std::string command = fmt::format("'{}' --data '{}' {} < '{}' 2>&1", DriveProgram().string(),
                                            folder.string(), options, commands.string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    std::filesystem::remove(commands);
    return {WEXITSTATUS(status), output};
}

// The driver's program spoken to a line at a time, for games that take turns: `Json answer = game("screen")`.
// Its log goes to the folder's name with ".log" added.
class DriveSession {
public:
    DriveSession(const std::filesystem::path& folder, std::vector<std::string> options) {
        const std::string program = DriveProgram().string(), data = folder.string(), log = data + ".log";
        std::vector<const char*> arguments{"stackmoor-drive", "--data", data.c_str()};
        for (const std::string& option : options) arguments.push_back(option.c_str());
        arguments.push_back(nullptr);
        int input[2], output[2];
        // Each game holds the ends of its own pipes only, or one would never see the end of its input.
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (_id = fork()) < 0)
            throw std::runtime_error("The driver did not start");
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            execv(program.c_str(), const_cast<char* const*>(arguments.data()));
            _exit(1);
        }
        close(input[0]);
        close(output[1]);
        _commands = fdopen(input[1], "w");
        _answers = fdopen(output[0], "r");
    }
    DriveSession(const DriveSession&) = delete;
    // Closes the game as a player would.
    ~DriveSession() {
        fclose(_commands);
        waitpid(_id, nullptr, 0);
        fclose(_answers);
    }

    // The answer, or null when the game gave none.
    Engine::Json operator()(std::string_view line) {
        fmt::print(_commands, "{}\n", line);
        fflush(_commands);
        char* text = nullptr;
        size_t size = 0;
        const std::string answer = getline(&text, &size, _answers) > 0 ? text : "";
        free(text);
        return Engine::Json::TryParse(answer).value_or(Engine::Json());
    }

private:
    pid_t _id = 0;
    FILE* _commands = nullptr;
    FILE* _answers = nullptr;
};

}  // namespace Systems
