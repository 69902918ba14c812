// The levels in which, or after which, an interstitial advert is shown.
#pragma once

#include <map>
#include <vector>

#include "core/common/systems.h"
#include "engine/base/json_fields.h"

namespace Systems {

enum class AdPlacementType { MID, END };

struct LevelRange {
    bool isEnabled = false;
    int frequency = 0;  // The level's number must be a multiple of it.
    int moveCount = 0;  // For MID: the number of collected objects at which the advert shows.
    int beginLevelNumber = 0;
    int endLevelNumber = 0;  // Included.
    JSON_FIELDS(isEnabled, frequency, moveCount, beginLevelNumber, endLevelNumber)

    bool Holds(int level) const {
        return isEnabled && level >= beginLevelNumber && level <= endLevelNumber && frequency != 0 &&
               level % frequency == 0;
    }
};

struct InterAdsConfigData {
    static inline std::map<AdPlacementType, std::vector<LevelRange>> InterstitialAdConfig;

    // Null when the placement is not configured.
    static const std::vector<LevelRange>* GetInterAdsLevelRange(AdPlacementType type) {
        const auto found = InterstitialAdConfig.find(type);
        return found == InterstitialAdConfig.end() ? nullptr : &found->second;
    }
};

}  // namespace Systems
