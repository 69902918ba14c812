// Models: each toy, mesh and picture defined in content/models is one job.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

void BakeModels(Bakery& bakery);

}  // namespace Bake
