// Made-up screens that between them show every piece of the kit.
#pragma once

#include <vector>

#include "engine/object/template.h"

namespace Sampler {

std::vector<Engine::Template> Sheets();

}  // namespace Sampler
