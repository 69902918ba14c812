// What reaches the game as it is: texts, JSON and the fonts.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

// Debian's fonts-mplus and fonts-dejavu-core.
inline constexpr const char* kMainFont = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void BakeFiles(Bakery& bakery);

// Throws a SourceError with the line of the mistake.
Json ParseJson(const Source& source);

}  // namespace Bake
