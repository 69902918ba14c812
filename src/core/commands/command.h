// Steps of work as objects. A command's task ends with the command, so keep it until the task is done: as a
// local of the coroutine that awaits it, or by handing it to Run.
#pragma once

#include <deque>
#include <memory>
#include <variant>

#include "core/common/systems.h"
#include "engine/async/task.h"

namespace Systems {

enum class TeamsState;

struct ICommand : Owner {
    virtual void Execute() = 0;
};

struct ICommandWithResult : Owner {
    virtual Task<bool> Execute() = 0;
};

struct ICommandWithState : Owner {
    virtual Task<TeamsState> Execute() = 0;
};

// Runs an asynchronous command to its end, whatever becomes of the caller.
template <class Command>
auto Run(Command command) -> decltype(command.Execute()) {
    co_return co_await command.Execute();
}

class CommandInvoker : public Owner {
public:
    void AddCommand(std::shared_ptr<ICommand> command) { commandQueue.emplace_back(std::move(command)); }
    void AddCommand(std::shared_ptr<ICommandWithResult> command) {
        commandQueue.emplace_back(std::move(command));
    }

    // Stops at the first command that answers false, and leaves the rest queued.
    Task<bool> ExecuteCommands();

private:
    std::deque<std::variant<std::shared_ptr<ICommand>, std::shared_ptr<ICommandWithResult>>> commandQueue;
};

}  // namespace Systems
