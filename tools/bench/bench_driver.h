// The one driver that every benchmark of the whole game shares, started on its first use and left in the
// menu.
#pragma once

#include "drive/driver.h"

namespace Systems {

Drive::Driver& BenchDriver();

}  // namespace Systems
