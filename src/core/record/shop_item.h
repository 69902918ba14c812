// Something that is bought for coins. ExtraCreditConfigDataManager::Item gives each at its present price.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "engine/content/sprite.h"

namespace Systems {

enum class ExtraCreditConfigKeys {
    LifeRefill,
    ExtraTime,
    Bomb,
    Hint,
    Magnet,
    TimeBooster,
    ComboPoints,
    FreezeTime,
    Icebox,
    LightningBooster,
    Mushroom,
};

struct ShopItem {
    std::string key;  // The name of the PlayerDataType that it gives.
    std::string headerName;
    std::string normalName;
    std::string description;
    int cost = 0;
    int amount = 0;  // Seconds for a continue.
    Sprite icon;
};

}  // namespace Systems
