// Packs the pictures of each folder onto shared pages, so that a screen loads little and draws in few
// batches.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

void PackPages(Bakery& bakery);

}  // namespace Bake
