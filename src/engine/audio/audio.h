// The sound device, and a note of what was played. Until Open succeeds everything works, in silence.
#pragma once

#include <string>
#include <vector>

namespace Engine::Audio {

// False when there is no device, which is no error.
bool Open();
void Close();

// The addresses of the clips that were started, unmuted, since the last call: the latest few hundred.
std::vector<std::string> TakePlayed();

}  // namespace Engine::Audio
