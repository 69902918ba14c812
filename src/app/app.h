// The whole game, put together. The window and the driver both start it here and then run frames.
#pragma once

namespace Systems {

// Makes the objects that last for the whole run and asks for the splash scene.
void StartApp();

// On a player's device, once its window is there: sound, the device's requests and clock, a fresh seed and
// the online services, then the game.
void StartOnDevice();

}  // namespace Systems
