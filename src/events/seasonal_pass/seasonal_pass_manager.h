// The rules of the seasonal pass: won levels from level 37 on give keys (magnifying glasses to the player),
// which open the season's stages one by one. Each stage has a free reward and a special one; the special lane
// is bought once a season, and a bought pass that is done turns further keys into coins in a bonus bank. An
// ended season pays what was left unclaimed and starts afresh. It never saves: the next save of the record
// keeps its changes.
#pragma once

#include <optional>

#include "core/common/singleton.h"
#include "core/record/player_data_type.h"
#include "events/seasonal_pass/seasonal_pass_data.h"

namespace Systems {

class SeasonalPassManager : public MonoSingleton<SeasonalPassManager> {
public:
    static constexpr int BONUS_BANK_KEYS = 10;      // Keys for each deposit,
    static constexpr int BONUS_BANK_DEPOSIT = 100;  // of so many coins,
    static constexpr int BONUS_BANK_MAX = 5000;     // up to this.
    static constexpr int LIVES_WITH_PASS = 8;

    static inline std::optional<SeasonalPassData> seasonalPassData;
    // The shipped seasons, one after the other; empty when a configuration was served.
    static inline std::vector<SeasonalPassData> seasonalPassSchedule;

    // Takes the schedule and the season of it that is open now; an empty one leaves the season as it is.
    static void SetSchedule(std::vector<SeasonalPassData> schedule);

    // What the purchase paid, for the claim panel that the pass screen opens when it closes.
    std::vector<SeasonalPassItemData> CollectedSeasonalPassItemDatas;
    int PrevCurrentIndex = 1;  // The stage that the pass screen last showed as current.
    int CurrentIndex = 1;
    bool IsKeyGained = false;  // Since the pass screen last showed the keys,
    int PrevKeyCount = 0;      // which were so many before.
    int PrevCollectableItemCount = 0;

    Event<> ActivatePurchaseDone;
    Event<> CollectableItemCountChanged;
    Event<> BonusBankGainCoins;
    Event<> SeasonOpened;  // The schedule's next season, after the menu has been built.

    // False when the key counted toward nothing: the season is over, or the pass is done and not bought.
    bool GainKey();
    void CollectItem(const SeasonalPassItemData& item);  // The caller has made sure it is collectable.
    void CollectableItemChanged();
    void ActivateSpeicalItems();  // The special lane has been bought.
    void CheckSeasonDuration();   // Settles a season that has ended.
    void UpdateValues();

    static bool IsExpired();
    static bool IsDone();
    static bool IsIAPActivation();
    static bool IsBonusBankActivated();
    static bool IsBonusBankRewardClaimed();
    static bool ItemIsCollectable(const SeasonalPassItemData& item);
    static bool ItemIsCollected(const SeasonalPassItemData& item);
    static int GetCollectableItemsCount();
    static std::vector<SeasonalPassItemData> GetCollectableSpecialItems();
    static std::string GetDuration();
    static std::string GetSeasonalName();
    static int GetStageCount();
    static int GetThreshold(int stage);  // 0 for none; the last stage's for one beyond it.
    // "3_31_2027"; empty when the end does not parse.
    static std::string GetEndDateText();

    static void AddClaimableReward(const SeasonalPassItemData& item);
    static void RemoveClaimableReward(const SeasonalPassItemData& item);
    static void ActivateBonusBank();
    void ResetSeasonalValues();
    static void AddItem(PlayerDataType type, int amount);
    static PlayerDataType GetType(std::string_view type);

private:
    void Awake() override;
    void Start() override;
    void OpenNextSeason();

    // Only a reward that opening a stage put on the claimable list takes itself off it again.
    void Collect(const SeasonalPassItemData& item, bool wasClaimable);
    void OpenStage(int stage);
    void DepositKeys();
    void PayClaimableRewards();
};

}  // namespace Systems
