// The driver's commands. Each is a function in a file of commands/ and a line of the table in commands.cpp.
// It gives the other members of its answer, or null, and calls Fail when it cannot do its job.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace Drive {

// What follows a command's name, taken from the left. Taking what is not there fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    std::string Word();
    double Number();
    Vec2 Pixel();
    std::string Rest();  // Blanks included.

private:
    std::string_view _rest;
};

// commands/time.cpp
Json WaitCommand(Driver& driver, Arguments arguments);
Json UntilCommand(Driver& driver, Arguments arguments);
Json ClockCommand(Driver& driver, Arguments arguments);
Json PauseCommand(Driver& driver, Arguments arguments);
Json ResumeCommand(Driver& driver, Arguments arguments);

// commands/touch.cpp
Json TapCommand(Driver& driver, Arguments arguments);
Json DragCommand(Driver& driver, Arguments arguments);
Json TypeCommand(Driver& driver, Arguments arguments);
Json KeyCommand(Driver& driver, Arguments arguments);

// commands/level.cpp
Json HeapCommand(Driver& driver, Arguments arguments);
Json PlayCommand(Driver& driver, Arguments arguments);
Json PickingCommand(Driver& driver, Arguments arguments);
Json SettleCommand(Driver& driver, Arguments arguments);

// commands/long_runs.cpp
Json CampaignCommand(Driver& driver, Arguments arguments);
Json MonkeyCommand(Driver& driver, Arguments arguments);

// commands/look.cpp
Json ScreenCommand(Driver& driver, Arguments arguments);
Json ScreensCommand(Driver& driver, Arguments arguments);
Json ShotCommand(Driver& driver, Arguments arguments);
Json FramesCommand(Driver& driver, Arguments arguments);
Json RecordCommand(Driver& driver, Arguments arguments);
Json ContentCommand(Driver& driver, Arguments arguments);

// commands/league.cpp
Json LeagueCommand(Driver& driver, Arguments arguments);

// commands/services.cpp
Json DbCommand(Driver& driver, Arguments arguments);
Json EventsCommand(Driver& driver, Arguments arguments);
Json OnlineCommand(Driver& driver, Arguments arguments);

// commands/faults.cpp
Json ArmCommand(Driver& driver, Arguments arguments);
Json StorageCommand(Driver& driver, Arguments arguments);

}  // namespace Drive
