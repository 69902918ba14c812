// What content/levels/campaign.plan asks of the level generator.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pipeline/source.h"
#include "level/records/level_info.h"

namespace Bake {

// The size of an easy level.
struct Stage {
    float level = 0;
    float objects = 0;
    float cards = 0;
    float wanted = 0;   // Objects, over all cards.
    float fillers = 0;  // Kinds of toy that no card wants.
};

struct LevelKind {
    Systems::LevelDifficulty diff = Systems::LevelDifficulty::EASY;
    float size = 1;
    float lookalikes = 0;
    float baseSeconds = 0;
    float secondsEach = 0;
};

struct Pack {
    std::string name;
    int firstLevel = 1;
};

// A booster, an event object or the season's collectable.
struct Extra {
    std::string type;
    std::vector<std::string> names;
    float debut = 0;
    float every = 0;
    float count = 1;
    float most = 0;
    float seconds = 0;
};

struct Plan {
    std::vector<Stage> stages;
    std::map<std::string, LevelKind> kinds;
    int rhythmStart = 1;
    std::vector<std::string> rhythm;
    std::vector<Pack> packs;
    std::vector<Extra> extras;
    int roundsLike = 1;
    int dailyLike = 1;
    Json gifts = Json::Array();

    static Plan Read(const Source& source);

    Stage StageAt(int level) const;
    const LevelKind& KindAt(int level) const;
};

}  // namespace Bake
