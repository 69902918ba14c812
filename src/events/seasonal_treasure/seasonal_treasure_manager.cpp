/*
 * Keeps the open season and the player's place on its ladder, and pays out the offers.
 * CheckSeasonIsActive picks a season from the schedule and restarts the ladder when the end date
 * differs from the saved one; it runs after a configuration fetch, at the start outside the splash
 * scene, and when the menu loads with an expired season. Claims end in ReceiveAwards, which moves
 * the saved index on and credits the items. The season and schedule are static, so the panel and
 * the menu button read them directly.
 */
#include "events/seasonal_treasure/seasonal_treasure_manager.h"

#include "core/common/collections.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "economy/adverts/reward_manager.h"
#include "economy/rewards/reward_animation_manager.h"
#include "events/common/event_rules.h"
#include "events/common/season_schedule.h"
#include "platform/device/clock.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_data_manager.h"

namespace Systems {
namespace {

using Manager = SeasonalTreasureManager;

std::optional<DateTime> DateOf(const std::string& text) {
    return DateTime::Parse(text);
}

}  // namespace

void SeasonalTreasureManager::Awake() {
    RemoteConfigDataManager::OnFetchComplete.Subscribe(*this, &Manager::CheckSeasonIsActive);
    Scenes::OnSceneLoaded.Subscribe(*this, [this](const std::string& scene) {
        // IsExpired is also true with no season at all, so a gap between two scheduled seasons is
        // looked at again on each menu load. The event is raised only if the check really found an
        // open one.
        if (scene == kMenuScene.name && !seasonalTreasureSchedule.empty() && IsExpired()) {
            CheckSeasonIsActive();
            if (!IsExpired()) SeasonOpened();
        }
    });
}

void SeasonalTreasureManager::Start() {
    if (!kSplashScene.IsCurrent()) CheckSeasonIsActive();
}

void SeasonalTreasureManager::SetSchedule(std::vector<SeasonalTreasureData> schedule) {
    TakeSchedule(std::move(schedule), seasonalTreasureSchedule, seasonalTreasureData,
                 &SeasonalTreasureData::rewards, &SeasonalTreasureData::endDate);
}

// A new end date starts the ladder again, also when the schedule's next season has opened meanwhile.
void SeasonalTreasureManager::CheckSeasonIsActive() {
    if (!seasonalTreasureSchedule.empty() && IsExpired())
        seasonalTreasureData = OpenSeason(seasonalTreasureSchedule, &SeasonalTreasureData::endDate);
    if (!seasonalTreasureData) return;
    PlayerDataState& state = Player();
    // With no end date saved yet, the season is adopted and the index stays as it is. After that
    // the dates are compared as text, so even another spelling of the same moment counts as a new
    // season and resets the index.
    if (state.seasonalTreasureEndDate.empty()) state.seasonalTreasureEndDate = seasonalTreasureData->endDate;
    if (seasonalTreasureData->endDate == state.seasonalTreasureEndDate) return;
    state.seasonalTreasureIndex = 0;
    state.seasonalTreasureEndDate = seasonalTreasureData->endDate;
}

// Needs a season to be set, since its end date is read without a check.
void SeasonalTreasureManager::ReceiveAwards(const SeasonalTreasureRewardData& rewardData) {
    PlayerDataState& state = Player();
    if (const std::optional<DateTime> end = DateOf(seasonalTreasureData->endDate)) {
        // Reported before the index moves, so the first offer of the ladder is logged as 0.
        AnalyticsManager::ClaimSeasonalTreasure(EventSeasonTag(*end), state.seasonalTreasureIndex,
                                                rewardData.currency);
    }
    ++state.seasonalTreasureIndex;
    const bool isBought = rewardData.currency == TreasureCurrency::kIap;
    for (const SeasonalTreasureItemData& item : rewardData.items) {
        if (isBought) {
            RewardAnimationManager::HoldCoinCounter();
            // Bought items are credited below like the others; this list is what the claim panel
            // is given when the ladder closes.
            CollectedSeasonalTreasureItemDatas.push_back(item);
        }
        AddItem(GetType(item.item), item.amount);
    }
}

void SeasonalTreasureManager::AdButtonClick() {
    RewardManager::SeasonalTreasureAdButton();
}

// The ladder's open card claims the offer when it is there. A purchase that arrives without it, one that was
// deferred or delivered again at a start, still pays the open paid offer.
bool SeasonalTreasureManager::ReceiveIAPRewards() {
    // The event lets an open paid card claim first, and a changed index shows that it did: 4
    // before and 5 after means the offer is paid. Without this comparison the code below would pay
    // the following offer too if it were also a paid one.
    const int before = Player().seasonalTreasureIndex;
    ReceivedIAPRewards();
    if (Player().seasonalTreasureIndex != before) return true;
    const SeasonalTreasureRewardData* offer = GetCurrentOffer();
    if (!offer || offer->currency != TreasureCurrency::kIap) return false;
    ReceiveAwards(*offer);
    return true;
}

bool SeasonalTreasureManager::IsExpired() {
    if (!seasonalTreasureData) return true;
    const std::optional<DateTime> end = DateOf(seasonalTreasureData->endDate);
    // An end date that can't be parsed counts as not expired, and the exact end moment still
    // belongs to the season.
    return end && Clock::Now() > *end;
}

std::string SeasonalTreasureManager::GetDuration() {
    if (!seasonalTreasureData || !DateOf(seasonalTreasureData->startDate)) return "";
    const std::optional<DateTime> end = DateOf(seasonalTreasureData->endDate);
    return end ? EventCountdown(*end - Clock::Now()) : "";
}

// Null without a season and once the index has passed the last offer. The pointer leads into the
// static season data, so don't keep it across a change of season.
const SeasonalTreasureRewardData* SeasonalTreasureManager::GetCurrentOffer() {
    if (!seasonalTreasureData) return nullptr;
    const int index = Player().seasonalTreasureIndex;
    return HasIndex(seasonalTreasureData->rewards, index) ? &seasonalTreasureData->rewards[index] : nullptr;
}

int SeasonalTreasureManager::GetPaidTier(const SeasonalTreasureRewardData& offer) {
    int tier = 0;
    for (const SeasonalTreasureRewardData& other : seasonalTreasureData->rewards) {
        // Offers are matched by address, so the argument must be an element of the current
        // season's list; a copy would be counted past all the paid ones. For free, iap, ad, iap,
        // the last offer gets tier 1. A seventh paid offer would be 6 and is clamped to 5.
        if (&other == &offer) break;
        if (other.currency == TreasureCurrency::kIap) ++tier;
    }
    return std::clamp(tier, 0, PAID_TIERS - 1);
}

PlayerDataType SeasonalTreasureManager::GetType(std::string_view item) {
    return EventRewardKind(item);
}

void SeasonalTreasureManager::AddItem(PlayerDataType type, int amount) {
    DataManager::AddToPlayerState(type, amount);
}

}  // namespace Systems
