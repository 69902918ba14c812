// Contact sheets: baked pictures and meshes side by side with their names, to be looked over.
#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/bakery.h"

namespace Bake {

struct SheetOptions {
    std::vector<std::string> subjects;  // Labels (a folder is one), addresses and model files.
    bool sides = false;                 // Shows each mesh from several sides, as the game will draw it.
    int cell = 220;                     // Pixels for each picture.
    std::string background = "#3B4F9B";
    bool bare = false;  // The pictures alone, edge to edge, without their names: an icon.
};

// A PNG file's bytes.
std::string DrawSheet(Bakery& bakery, const SheetOptions& options);

}  // namespace Bake
