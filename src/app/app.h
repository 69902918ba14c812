// The whole game, put together. The window and the driver both start it here and then run frames.
#pragma once

namespace Systems {

// Makes the objects that last for the whole run and asks for the splash scene.
void StartApp();

}  // namespace Systems
