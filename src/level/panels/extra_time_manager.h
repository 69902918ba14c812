// The ladder of offers of more time, and which panel a loss opens: the next offer, or the fail panel.
#pragma once

#include "core/common/game_state.h"
#include "core/common/singleton.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct ExtraTimeData {
    int costCoin = 0;
    int costAd = 0;  // Adverts that earn it instead.
    float time = 0;
    int boosterAmount = 0;  // Of one unlocked booster, on top.
    JSON_FIELDS(costCoin, costAd, time, boosterAmount)
};

class ExtraTimeManager : public MonoSingleton<ExtraTimeManager> {
public:
    static inline std::vector<ExtraTimeData> extraTimeItems;

    Event<> DecrementRemainingAdCost;
    Event<bool> ProcessedExtraTime;  // True for coins, false for adverts.
    Event<> BarTimerReset;
    Event<> ExtraTimePanelDeActivated;

    int extraTimeCounter = 0;  // The next offer.
    // What the offer on show still costs.
    int adCost = 0;
    int coinCost = 0;

    bool isExtraTimeConsumed() const { return extraTimeCounter >= std::ssize(extraTimeItems); }
    void DecrementRemainingAds();

private:
    void Awake() override;
    void GameManagerOnGameStateChanged(GameState state) const;
};

}  // namespace Systems
