// The online copy of a level, with which a level can be mended after it has shipped.
#pragma once

#include <optional>

#include "engine/async/task.h"
#include "level/records/level_info.h"

namespace Systems {

class LevelDataLoader {
public:
    // Nothing unless the copy has objects and is that level's. Fails on one that is no level at all.
    static Task<std::optional<LevelInfo>> GetLevelDataFromDatabase(int level);

private:
    static Task<std::optional<LevelInfo>> GetCurrentLevelDataFromDB(int level);
};

}  // namespace Systems
