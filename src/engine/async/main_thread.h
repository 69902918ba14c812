// The queue through which workers, and anything that must not finish inside its own call, reach the game.
#pragma once

#include <functional>

#include "engine/async/owner.h"

namespace Engine::MainThread {

// Runs the action at the start of the next frame, in posting order. Safe on any thread.
void Post(std::function<void()> action);

// The same from the main thread, dropped if the owner is gone by then.
void Post(const Owner& owner, std::function<void()> action);

// For the frame loop. What these actions post waits for the next call.
void RunPosted();

}  // namespace Engine::MainThread
