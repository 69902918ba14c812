// The driver's program in a process of its own, taking one command at a time: a second device for a journey.
#pragma once

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/json.h"

class DriverProcess {
public:
    explicit DriverProcess(std::vector<std::string> options) {
        const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("stackmoor-drive");
        options.insert(options.begin(), "stackmoor-drive");
        std::vector<char*> arguments;
        for (std::string& option : options) arguments.push_back(option.data());
        arguments.push_back(nullptr);

        int commands[2];
        int answers[2];
        if (pipe(commands) != 0 || pipe(answers) != 0 || (_id = fork()) < 0)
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
