// A running stackmoor-backend, started from the folder of the program that asks for it.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Rules that let every signed-in player read and write anything, and order any node by the fields that the
// protocol's tests order by: for the tests of the protocol rather than of the game's rules.
inline std::filesystem::path WriteOpenRules(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string indexes = R"(".indexOn": ["Team_Score", "Team_Name", "Level", "info/rank", ".value"])";
    const std::string rules = R"({"rules": {".read": "auth != null", ".write": "auth != null", "$a": {)" +
                              indexes + R"(, "$b": {)" + indexes + "}}}}";
    for (const char* instance : {"default", "levels", "players", "teams"}) {
        std::ofstream(folder / (std::string(instance) + ".rules.json")) << rules;
    }
    return folder;
}

class BackendProcess {
public:
    // Without a rules folder, the built-in rules hold.
    explicit BackendProcess(std::filesystem::path dataFolder, std::filesystem::path rules = {})
        : _dataFolder(std::move(dataFolder)), _rules(std::move(rules)) {
        Start();
    }
    ~BackendProcess() { Stop(); }
    BackendProcess(const BackendProcess&) = delete;

    const std::string& Url() const { return _url; }

    // After a stop, it comes back on the same port.
    void Start() {
        const auto program =
            std::filesystem::canonical("/proc/self/exe").replace_filename("stackmoor-backend");
        const std::string port = _url.empty() ? "0" : _url.substr(_url.rfind(':') + 1);
        int output[2];
        if (pipe(output) != 0 || (_id = fork()) < 0) throw std::runtime_error("Cannot start a process");
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            std::vector<const char*> arguments = {
                "stackmoor-backend", "--data", _dataFolder.c_str(), "--port", port.c_str(),
                "--country",         "NZ"};
            if (!_rules.empty()) arguments.insert(arguments.end(), {"--rules", _rules.c_str()});
            arguments.push_back(nullptr);
            execv(program.c_str(), const_cast<char* const*>(arguments.data()));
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
    std::filesystem::path _rules;
    std::string _url;
    pid_t _id = 0;
};
