// A picture of everything the current scene can show: the scene itself, the menu's pages, every hidden popup
// and panel of the scene, every panel template, and every panel that comes up while the level is played out,
// lost and won. It finds them in the object tree and the catalogue of templates, so a new screen needs no
// change here.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace Drive {

struct TourShot {
    std::string name;                 // Also the file's, without ".png".
    std::vector<std::string> faults;  // What showing it set off.
};

std::vector<TourShot> TourScreens(Driver& driver, const std::filesystem::path& folder);

}  // namespace Drive
