// Named moments inside a save, a purchase, a reward, a help and a change of team, at which a test can have
// the process killed, to show that a kill there loses nothing and grants nothing twice. Unarmed, a moment
// costs one comparison.
#pragma once

#include <string_view>

namespace Platform::KillPoints {

// The process dies by SIGKILL at the given pass (1 for the next) of the named moment.
void Arm(std::string_view name, int pass = 1);

// "write" (a file's new content is on the disk but not yet in its place), "save" (the record is changed but
// not yet written), "purchase" (granted and saved, the store not yet told), "reward" (credited, not yet
// saved), "help" (a team's helps credited, not yet saved) and "team" (a team made, joined or left in the
// database, not yet in the record).
void Pass(std::string_view name);

}  // namespace Platform::KillPoints
