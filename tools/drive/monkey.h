// Abuses the game at random.
#pragma once

#include "drive/driver.h"

namespace Drive {

// Fails at a fault, at a stock below zero, and at a screen that has stopped answering.
void RunMonkey(Driver& driver, int steps);

}  // namespace Drive
