// A running stackmoor-backend, started from the folder of the program that asks for it.
#pragma once

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class BackendProcess {
public:
    explicit BackendProcess(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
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
            execl(program.c_str(), "stackmoor-backend", "--data", _dataFolder.c_str(), "--port", port.c_str(),
                  "--country", "NZ", nullptr);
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
    std::string _url;
    pid_t _id = 0;
};
