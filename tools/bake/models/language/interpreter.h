// Works out what a definition of the model language stands for. Mistakes are thrown as SourceError.
#pragma once

#include "bake/models/language/library.h"
#include "bake/models/language/value.h"

namespace Bake {

// An expression that stands within the definition: its body, or one of its settings.
Value Evaluate(const Library& library, const Defined& within, const Node& expression);

}  // namespace Bake
