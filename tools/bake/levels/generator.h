// Makes levels from a plan and the toys. A level depends on its own number alone, so the same sources always
// give the same level.
#pragma once

#include "bake/levels/plan.h"

namespace Bake {

struct Toy {
    std::string name;
    std::string pack;
    std::vector<std::string> lookalikes;
};

enum class Series { Campaign, Rounds, Daily };

Systems::LevelInfo GenerateLevel(const Plan& plan, const std::vector<Toy>& toys, Series series, int number);

}  // namespace Bake
