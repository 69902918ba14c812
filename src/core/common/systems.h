// The game's namespace, in which the engine's and the platform's names need no prefix.
#pragma once

namespace Engine {}
namespace Platform {}

namespace Systems {
using namespace Engine;
using namespace Platform;
}  // namespace Systems
