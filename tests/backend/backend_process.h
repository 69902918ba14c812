// A running stackmoor-backend, started from the folder of the program that asks for it.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/settings.h"

// Rules that let every signed-in player read and write anything, and order any node by the fields that the
// protocol's tests order by: for the tests of the protocol rather than of the game's rules.
inline std::filesystem::path WriteOpenRules(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string indexes =
        R"(".indexOn": ["Team_Score", "Team_Name", "Level", "info/rank", "n", ".value"])";
    const std::string rules = R"({"rules": {".read": "auth != null", ".write": "auth != null", "$a": {)" +
                              indexes + R"(, "$b": {)" + indexes + "}}}}";
    for (const char* instance : {"default", "levels", "players", "teams"}) {
        std::ofstream(folder / (std::string(instance) + ".rules.json")) << rules;
    }
    return folder;
}

struct BackendOptions {
    std::vector<std::string> arguments;  // More of them.
    std::filesystem::path rules;         // A folder of rules files; empty keeps the built-in rules.
    rlim_t fileLimit = 0;                // Of open files; 0 keeps ours.
    std::filesystem::path log;           // Where its standard error goes; empty keeps ours.
};

class BackendProcess {
public:
    explicit BackendProcess(std::filesystem::path dataFolder, BackendOptions options = {})
        : _dataFolder(std::move(dataFolder)), _options(std::move(options)) {
        Start();
    }
    ~BackendProcess() { Stop(); }
    BackendProcess(const BackendProcess&) = delete;

    const std::string& Url() const { return _url; }
    int Port() const { return std::stoi(_url.substr(_url.rfind(':') + 1)); }
    pid_t Id() const { return _id; }

    // After a stop, it comes back on the same port.
    void Start() {
        const auto program =
            std::filesystem::canonical("/proc/self/exe").replace_filename("stackmoor-backend");
        const std::string port = _url.empty() ? "0" : _url.substr(_url.rfind(':') + 1);
        std::vector<std::string> words = {"stackmoor-backend",
                                          "--data",
                                          _dataFolder,
                                          "--port",
                                          port,
                                          "--country",
                                          "NZ",
                                          "--save-key",
                                          Platform::Settings::Text("save.key")};
        if (!_options.rules.empty()) words.insert(words.end(), {"--rules", _options.rules});
        words.insert(words.end(), _options.arguments.begin(), _options.arguments.end());
        std::vector<char*> arguments;  // Made before the fork, which may not allocate.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int output[2];
        if (pipe(output) != 0 || (_id = fork()) < 0) throw std::runtime_error("Cannot start a process");
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            if (!_options.log.empty()) {
                dup2(open(_options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
            }
            if (_options.fileLimit) {
                const rlimit limit = {_options.fileLimit, _options.fileLimit};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
            execv(program.c_str(), arguments.data());
            _exit(1);
        }
        close(output[1]);
        _url.clear();
        for (char c; read(output[0], &c, 1) == 1 && c != '\n';) _url += c;
        close(output[0]);
        if (_url.empty()) throw std::runtime_error("The backend did not start");
    }

    // Whether it ended in good order.
    bool Stop(int signal = SIGTERM) {
        if (_id <= 0) return true;
        int status = 0;
        kill(_id, signal);
        waitpid(_id, &status, 0);
        _id = 0;
        return status == 0;
    }

private:
    std::filesystem::path _dataFolder;
    BackendOptions _options;
    std::string _url;
    pid_t _id = 0;
};
