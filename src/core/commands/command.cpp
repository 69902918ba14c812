/*
 * Runs queued commands in order, awaiting those that give a result.
 */
#include "core/commands/command.h"

namespace Systems {

Task<bool> CommandInvoker::ExecuteCommands() {
    while (!commandQueue.empty()) {
        // Held here while it runs, as its task must not outlive it.
        const auto command = std::move(commandQueue.front());
        commandQueue.pop_front();
        if (const auto* plain = std::get_if<std::shared_ptr<ICommand>>(&command)) {
            (*plain)->Execute();
        } else if (!co_await std::get<std::shared_ptr<ICommandWithResult>>(command)->Execute()) {
            co_return false;
        }
    }
    co_return true;
}

}  // namespace Systems
