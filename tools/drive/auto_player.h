// Plays a level as a person could: with one finger, at a human pace, touching only what is in sight.
#pragma once

#include "core/common/game_state.h"
#include "drive/driver.h"

namespace Drive {

struct PlayResult {
    GameState result = GameState::Lose;
    float timeLeft = 0;
    int gestures = 0;
};

// A level is running, and nothing covers its heap.
bool IsLevelInHand();

// One gesture towards winning it. False when there is none to make just now.
bool MakeFairGesture(Driver& driver);

// Plays the level that is running until it is won or lost.
PlayResult PlayLevel(Driver& driver);

}  // namespace Drive
