// The rules of the seasonal treasure: a ladder of offers for one season, claimed strictly in order. The saved
// index is both the offers claimed and the place of the next one. Adverts and purchases report here; the card
// that holds the open offer of that kind claims it.
#pragma once

#include <optional>

#include "core/common/singleton.h"
#include "core/record/player_data_type.h"
#include "events/seasonal_treasure/seasonal_treasure_data.h"

namespace Systems {

class SeasonalTreasureManager : public MonoSingleton<SeasonalTreasureManager> {
public:
    static constexpr int PAID_TIERS = 6;

    static inline std::optional<SeasonalTreasureData> seasonalTreasureData;
    // The shipped seasons, one after the other; empty when a configuration was served.
    static inline std::vector<SeasonalTreasureData> seasonalTreasureSchedule;

    // Takes the schedule and the season of it that is open now; an empty one leaves the season as it is.
    static void SetSchedule(std::vector<SeasonalTreasureData> schedule);

    Event<> ReceivedAdRewards;
    Event<> ReceivedIAPRewards;
    Event<> SeasonOpened;  // The schedule's next season, after the menu has been built.
    // The items of bought offers, until the ladder hands them to the claim panel.
    std::vector<SeasonalTreasureItemData> CollectedSeasonalTreasureItemDatas;

    void CheckSeasonIsActive();
    void ReceiveAwards(const SeasonalTreasureRewardData& rewardData);
    void AdButtonClick();
    void ReceiveCurrentAdRewards() { ReceivedAdRewards(); }
    // A treasure product was bought. False when there is no paid offer open to take it.
    bool ReceiveIAPRewards();

    static bool IsExpired();
    static std::string GetDuration();
    // The offer that is open now, if any.
    static const SeasonalTreasureRewardData* GetCurrentOffer();
    // From 0: the place of this offer among the paid ones of the ladder, at most the last tier.
    static int GetPaidTier(const SeasonalTreasureRewardData& offer);
    static PlayerDataType GetType(std::string_view item);
    static void AddItem(PlayerDataType type, int amount);

private:
    void Awake() override;
    void Start() override;
};

}  // namespace Systems
