// What reaches the game as it is: texts, JSON and the fonts.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

// Debian's fonts-mplus and fonts-dejavu-core.
inline constexpr const char* kMainFont = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Emoji and other symbols that players put into names and chat.
inline constexpr const char* kSymbolFont = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

void BakeFiles(Bakery& bakery);

// Throws a SourceError with the line of the mistake.
Json ParseJson(const Source& source);

}  // namespace Bake
