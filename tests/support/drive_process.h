// The driver's program run as a process of its own on one player's folder, as an outside script runs it: all
// its commands at once, or one at a time as a second device.
#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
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

// The game started again on a copy of a test's data folder. The test's own process keeps its claim on the
// folder, so the copy is what closing the game left.
inline DriveOutcome StartAgain(const std::filesystem::path& folder, std::string_view options,
                               std::string_view script) {
    const std::filesystem::path copy = folder.parent_path() / "again";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    return RunDrive(copy, options, script);
}

// A second device: the driver taking one command at a time.
class DriverProcess {
public:
    explicit DriverProcess(std::vector<std::string> options) {
        const std::filesystem::path program = DriveProgram();
        options.insert(options.begin(), "stackmoor-drive");
        std::vector<char*> arguments;
        for (std::string& option : options) arguments.push_back(option.data());
        arguments.push_back(nullptr);

        int commands[2];
        int answers[2];
        // Each process holds the ends of its own pipes only, or a second device would keep the first's input
        // open.
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0 || (_id = fork()) < 0)
            throw std::runtime_error("Cannot start a process");
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // Its answers say what went wrong.
            for (const int end : {commands[0], commands[1], answers[0], answers[1]}) close(end);
            execv(program.c_str(), arguments.data());
            _exit(1);
        }
        close(commands[0]);
        close(answers[1]);
        _commands = commands[1];
        _answers = answers[0];
    }

    // Closes its input, as a player closes the game, and waits a while for it to end.
    ~DriverProcess() {
        close(_commands);
        close(_answers);
        int status = 0;
        for (int tick = 0; tick < kMostMilliseconds / kTickMilliseconds; ++tick) {
            if (waitpid(_id, &status, WNOHANG) == _id) return;
            usleep(kTickMilliseconds * 1000);
        }
        kill(_id, SIGKILL);
        waitpid(_id, &status, 0);
    }

    DriverProcess(const DriverProcess&) = delete;

    // The answer to one command; gives up when none has come after a few minutes.
    Engine::Json Run(const std::string& command) {
        const std::string line = command + '\n';
        if (write(_commands, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("The driver has stopped listening");
        std::string answer;
        for (char c = 0; c != '\n';) {
            pollfd ready{.fd = _answers, .events = POLLIN};
            if (poll(&ready, 1, kMostMilliseconds) != 1 || read(_answers, &c, 1) != 1)
                throw std::runtime_error("The driver did not answer " + command);
            if (c != '\n') answer += c;
        }
        return Engine::Json::Parse(answer);
    }

private:
    static constexpr int kMostMilliseconds = 180'000;
    static constexpr int kTickMilliseconds = 10;

    pid_t _id = 0;
    int _commands = -1;
    int _answers = -1;
};

}  // namespace Systems
