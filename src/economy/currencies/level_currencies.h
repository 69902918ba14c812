// What a level earns: coins, gems and the star. They reach the player record only when it is won.
#pragma once

#include "core/common/singleton.h"
#include "engine/text/text.h"

namespace Systems {

class CoinManager : public MonoSingleton<CoinManager> {
public:
    static inline int displayedCoin = 0;   // Picked up in this level.
    static inline int difficultyCoin = 0;  // The level's bonus, known once it is credited.
    static inline int collectCoin = 0;     // Both are the sum that was credited.
    static inline int savedTotalCoin = 0;

    Ref<Text> levelEndCoinText;

    static void EarnCollectCoin(int increaseAmount) { displayedCoin += increaseAmount; }
    static int GetCollectCoins();
    static int SaveCollectCoins();
    void DisplayCoinAtLevelEnd();

private:
    void Awake() override { displayedCoin = collectCoin = savedTotalCoin = 0; }
};

class StarManager {
public:
    static int SaveCollectStar();
};

class GemManager : public MonoSingleton<GemManager> {
public:
    static inline int collectedGems = 0;

    Ref<Object> gemBadge;  // Hidden until the level's first gem.
    Ref<Text> gemCountText;

    static int CollectedGems() { return collectedGems; }
    static void OnGemDetected();
    static int SaveGems();

private:
    void Awake() override;
    void ShowBadge();

    static inline int gemValue = 0;  // The player's gems, with this level's.
};

}  // namespace Systems
