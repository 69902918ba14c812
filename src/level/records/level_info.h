// What a level is made of, as the level files hold it, and what each difficulty is worth.
#pragma once

#include <string>
#include <vector>

#include "core/common/systems.h"
#include "engine/base/json_fields.h"

namespace Systems {

enum class LevelDifficulty { EASY, HARD, EXTRAHARD };

struct ObjectInfo {
    std::string name;  // Of its template in the object bank.
    int count = 0;
    std::string type;  // Its role: see level/objects/roles.h.
    JSON_FIELDS(name, count, type)
};

struct LevelInfo {
    int level = 0;
    float time = 0;  // Seconds.
    LevelDifficulty diff = LevelDifficulty::EASY;
    std::vector<int> cardBatch;  // Goal cards dealt at a time.
    std::vector<ObjectInfo> objects;
    JSON_FIELDS(level, time, diff, cardBatch, objects)
};

namespace LevelDifficultyBank {

template <class T>
constexpr T ByDifficulty(LevelDifficulty diff, T easy, T hard, T extraHard) {
    return diff == LevelDifficulty::EXTRAHARD ? extraHard : diff == LevelDifficulty::HARD ? hard : easy;
}

constexpr int GetCoinsFromDiff(LevelDifficulty diff) {
    return ByDifficulty(diff, 0, 25, 40);
}

constexpr int GetRewardMultiplierFromDiff(LevelDifficulty diff) {
    return ByDifficulty(diff, 1, 3, 5);
}

constexpr int GetLeagueScoreFromDiff(LevelDifficulty diff) {
    return ByDifficulty(diff, 1, 2, 3);
}

}  // namespace LevelDifficultyBank
}  // namespace Systems
