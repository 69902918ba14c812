/*
 * Keeps the season's progress in the player's record: keys, opened stages, collected rewards and
 * the bonus bank. GainKey counts a key and then either opens the next stage or, once all are open
 * and the pass is bought, feeds the bank. OpenStage notes the stage's rewards as owed and Collect
 * strikes them off, so that CheckSeasonDuration can pay out what is left when the season ends.
 * Each time the menu loads, the old season is settled before the next one may open; the reverse
 * order would mix the old progress into the new season.
 */
#include "events/seasonal_pass/seasonal_pass_manager.h"

#include "core/common/collections.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "economy/lives/life_manager.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "engine/base/strings.h"
#include "events/common/event_rules.h"
#include "events/common/season_schedule.h"
#include "platform/device/clock.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_data_manager.h"

namespace Systems {
namespace {

constexpr char kSeasonEndedTitle[] = "Season has ended!";

std::optional<DateTime> SeasonEnd() {
    if (!SeasonalPassManager::seasonalPassData) return std::nullopt;
    return DateTime::Parse(SeasonalPassManager::seasonalPassData->endPeriod);
}

// Lane 0 is the free reward and lane 1 the special one. A stage with fewer rewards gives null,
// which OpenStage skips.
const SeasonalPassItemData* RewardOf(const SeasonalPassListItemData& stage, size_t lane) {
    return lane < stage.itemDatas.size() ? &stage.itemDatas[lane] : nullptr;
}

}  // namespace

void SeasonalPassManager::Awake() {
    RemoteConfigDataManager::OnFetchComplete.Subscribe(*this, &SeasonalPassManager::UpdateValues);
    Scenes::OnSceneLoaded.Subscribe(*this, [this](const std::string& scene) {
        if (scene != kMenuScene.name) return;
        CheckSeasonDuration();
        OpenNextSeason();
    });
}

void SeasonalPassManager::SetSchedule(std::vector<SeasonalPassData> schedule) {
    TakeSchedule(std::move(schedule), seasonalPassSchedule, seasonalPassData, &SeasonalPassData::items,
                 &SeasonalPassData::endPeriod);
}

// Once an ended season has been settled, with its bank paid and its state reset, the schedule's next one
// opens.
void SeasonalPassManager::OpenNextSeason() {
    // The claimed flag marks a season that is only half settled: it is set when the bank is paid
    // and cleared by the reset on a later check. Until then the old season stays in place.
    if (seasonalPassSchedule.empty() || !IsExpired() || IsBonusBankRewardClaimed()) return;
    seasonalPassData = OpenSeason(seasonalPassSchedule, &SeasonalPassData::endPeriod);
    UpdateValues();
    if (seasonalPassData) SeasonOpened();
}

void SeasonalPassManager::Start() {
    // In the splash scene the values are left to OnFetchComplete, which calls the same method.
    if (!kSplashScene.IsCurrent()) UpdateValues();
}

void SeasonalPassManager::UpdateValues() {
    PrevCurrentIndex = CurrentIndex = Player().seasonalPassIndex;
    PrevCollectableItemCount = GetCollectableItemsCount();
}

bool SeasonalPassManager::IsExpired() {
    const std::optional<DateTime> end = SeasonEnd();
    // A missing or unreadable season counts as expired, so no keys are gained and the button
    // hides. Code that destroys progress must test SeasonEnd as well, as CheckSeasonDuration does.
    return !end || Clock::Now() > *end;
}

bool SeasonalPassManager::IsDone() {
    return seasonalPassData && Player().seasonalPassIndex >= GetStageCount();
}

bool SeasonalPassManager::IsIAPActivation() {
    return seasonalPassData && Player().seasonalPassIAPActivation;
}

bool SeasonalPassManager::IsBonusBankActivated() {
    // The bank has no field of its own: the stage count, one past the last stage's index, stands
    // in the special list as its marker. With 30 stages the rewards use 0 to 29 and the marker is
    // 30.
    return seasonalPassData && Contains(Player().specialSeasonalPassCollectedIndexes, GetStageCount());
}

bool SeasonalPassManager::IsBonusBankRewardClaimed() {
    return Player().seasonalPassBonusBankRewardClaimed;
}

int SeasonalPassManager::GetStageCount() {
    return seasonalPassData ? seasonalPassData->StageCount() : 0;
}

int SeasonalPassManager::GetThreshold(int stage) {
    if (!seasonalPassData || stage < 0 || seasonalPassData->items.empty()) return 0;
    // A stage past the end gives the last threshold, so a finished pass still has a number to
    // show.
    return seasonalPassData->items[std::min(stage, GetStageCount() - 1)].threshold;
}

bool SeasonalPassManager::ItemIsCollected(const SeasonalPassItemData& item) {
    const PlayerDataState& state = Player();
    return Contains(
        item.isSpecial ? state.specialSeasonalPassCollectedIndexes : state.freeSeasonalPassCollectedIndexes,
        item.index);
}

bool SeasonalPassManager::ItemIsCollectable(const SeasonalPassItemData& item) {
    // The saved index is the number of opened stages. At 3, the rewards of stages 0, 1 and 2 can
    // be collected. Whether the pass is bought is not tested here; the callers see to that.
    return !ItemIsCollected(item) && item.index < Player().seasonalPassIndex;
}

int SeasonalPassManager::GetCollectableItemsCount() {
    if (!seasonalPassData) return 0;
    const bool activated = IsIAPActivation();
    int count = 0;
    for (const SeasonalPassListItemData& stage : seasonalPassData->items) {
        for (const SeasonalPassItemData& item : stage.itemDatas) {
            if ((!item.isSpecial || activated) && ItemIsCollectable(item)) ++count;
        }
    }
    return count;
}

std::vector<SeasonalPassItemData> SeasonalPassManager::GetCollectableSpecialItems() {
    std::vector<SeasonalPassItemData> items;
    if (!seasonalPassData) return items;
    for (const SeasonalPassListItemData& stage : seasonalPassData->items) {
        const auto special = std::ranges::find(stage.itemDatas, true, &SeasonalPassItemData::isSpecial);
        if (special != stage.itemDatas.end() && ItemIsCollectable(*special)) items.push_back(*special);
    }
    return items;
}

std::string SeasonalPassManager::GetDuration() {
    const std::optional<DateTime> end = SeasonEnd();
    return end ? EventCountdown(*end - Clock::Now()) : "";
}

std::string SeasonalPassManager::GetSeasonalName() {
    return seasonalPassData ? seasonalPassData->name : "";
}

std::string SeasonalPassManager::GetEndDateText() {
    const std::optional<DateTime> end = SeasonEnd();
    return end ? EventSeasonTag(*end) : "";
}

bool SeasonalPassManager::GainKey() {
    if (IsExpired()) return false;
    PlayerDataState& state = Player();
    ++state.seasonalPassKey;
    AnalyticsManager::GainResource(GameConstants::resourceType_seasonalPassKey, 1,
                                   GameConstants::itemID_levelEnd, GameConstants::itemType_collect);
    // Has to be tested first: with every stage open the index equals the stage count, and
    // OpenStage would read past the end of items.
    if (IsDone()) {
        if (!IsIAPActivation()) return false;
        DepositKeys();
    } else if (state.seasonalPassKey >= GetThreshold(state.seasonalPassIndex)) {
        // With the index at 1 and a threshold of 5 for stage 1, the fifth key opens that stage,
        // moves the index to 2 and sets the keys back to 0.
        OpenStage(state.seasonalPassIndex);
    }
    if (GetCollectableItemsCount() >= 1) CollectableItemCountChanged();
    if (!IsKeyGained) PrevKeyCount = state.seasonalPassKey - 1;
    IsKeyGained = true;
    return true;
}

void SeasonalPassManager::DepositKeys() {
    PlayerDataState& state = Player();
    if (state.seasonalPassKey < BONUS_BANK_KEYS) return;
    state.seasonalPassKey = 0;
    // At a deposit of 100 and a limit of 5000, the fiftieth deposit fills the bank; later ones use
    // up keys without adding coins.
    state.seasonalPassBonusBankTotalReward =
        std::clamp(state.seasonalPassBonusBankTotalReward + BONUS_BANK_DEPOSIT, 0, BONUS_BANK_MAX);
    BonusBankGainCoins();
}

void SeasonalPassManager::OpenStage(int stage) {
    PlayerDataState& state = Player();
    const SeasonalPassListItemData& opened = seasonalPassData->items[stage];
    if (const SeasonalPassItemData* free = RewardOf(opened, 0)) AddClaimableReward(*free);
    // Without the pass the special reward is not owed. ActivateSpeicalItems pays it if the pass is
    // bought later.
    if (const SeasonalPassItemData* special = RewardOf(opened, 1); special && IsIAPActivation())
        AddClaimableReward(*special);
    state.seasonalPassKey = 0;
    state.seasonalPassIndex = std::clamp(state.seasonalPassIndex + 1, 0, GetStageCount());
    if (IsDone() && IsIAPActivation() && !IsBonusBankActivated()) ActivateBonusBank();
}

void SeasonalPassManager::CollectItem(const SeasonalPassItemData& item) {
    // Stage 0 is open from the start and never goes through OpenStage, so its rewards were never
    // noted as owed and there is nothing to strike off.
    Collect(item, item.index != 0);
}

// Credits the reward without testing whether it was collected before, so callers must pass only
// items that are still collectable.
void SeasonalPassManager::Collect(const SeasonalPassItemData& item, bool wasClaimable) {
    PlayerDataState& state = Player();
    (item.isSpecial ? state.specialSeasonalPassCollectedIndexes : state.freeSeasonalPassCollectedIndexes)
        .push_back(item.index);
    AddItem(GetType(item.type), item.amount);
    if (wasClaimable) RemoveClaimableReward(item);
    const std::string endDate = GetEndDateText();
    if (!endDate.empty())
        AnalyticsManager::ClaimSeasonalPass(GetSeasonalName(), endDate, item.index, item.type,
                                            item.isSpecial);
}

void SeasonalPassManager::CollectableItemChanged() {
    PrevCollectableItemCount = GetCollectableItemsCount();
    CollectableItemCountChanged();
}

// The menu's coin counter waits for the claim panel's flight, so it is held before anything is credited.
void SeasonalPassManager::ActivateSpeicalItems() {
    RewardAnimationManager::HoldCoinCounter();
    Player().seasonalPassIAPActivation = true;
    // Gathered before the loop, because collecting an item takes it out of this selection.
    const std::vector<SeasonalPassItemData> specials = GetCollectableSpecialItems();
    // The amount has to be worked out before SetLifeCount: with 3 lives and a limit of 8 it is 5,
    // but afterwards it would be 0.
    CollectedSeasonalPassItemDatas.push_back(
        {.type = "life-8", .amount = LIVES_WITH_PASS - Player().life, .isSpecial = true});
    LifeManager::SetLifeCount(LIVES_WITH_PASS);
    for (const SeasonalPassItemData& special : specials) {
        // These stages were opened without the pass, so their specials are not on the owed list.
        // Passing true would take the amount off a free reward of the same type.
        Collect(special, false);
        CollectedSeasonalPassItemDatas.push_back(special);
    }
    CollectableItemChanged();
    // Covers a purchase made after the last stage was opened; OpenStage covers the other order.
    // The test for the marker keeps it from being added twice.
    if (IsDone() && IsIAPActivation() && !IsBonusBankActivated()) ActivateBonusBank();
    ActivatePurchaseDone();
}

// A season that cannot be read is not known to be over: settling it would wipe a bought pass.
void SeasonalPassManager::CheckSeasonDuration() {
    if (!SeasonEnd() || !IsExpired()) return;
    PlayerDataState& state = Player();
    // Settling a finished, bought pass takes two calls. The first pays the bank, sets the flag and
    // returns; the next finds the flag set and goes on to the owed rewards and the reset.
    if (!IsBonusBankRewardClaimed() && IsDone() && IsIAPActivation()) {
        AddItem(PlayerDataType::coin, state.seasonalPassBonusBankTotalReward);
        if (const auto panel = RewardAnimationPanel::Instance())
            panel->SetBonusBankRewards(GetSeasonalName());
        state.seasonalPassBonusBankRewardClaimed = true;
        return;
    }
    if (!state.seasonalPassClaimableRewardsNames.empty()) return PayClaimableRewards();
    ResetSeasonalValues();
}

void SeasonalPassManager::PayClaimableRewards() {
    const PlayerDataState& state = Player();
    std::vector<RewardContent> rewards;
    for (size_t i = 0; i < state.seasonalPassClaimableRewardsNames.size(); ++i) {
        const std::string& name = state.seasonalPassClaimableRewardsNames[i];
        const int amount = HasIndex(state.seasonalPassClaimableRewardsAmounts, int(i))
                               ? state.seasonalPassClaimableRewardsAmounts[i]
                               : 0;
        AddItem(GetType(name), amount);
        rewards.push_back({name, amount});
    }
    // The reset empties the lists that state refers to, so the rewards are copied for the panel
    // beforehand. They are credited even when no panel can be shown.
    ResetSeasonalValues();
    const auto panel = RewardAnimationPanel::Instance();
    if (!kMenuScene.IsCurrent() || !panel) return;
    panel->SetSeasonalPassRewards(GetSeasonalName(), rewards);
    panel->SetTitle(kSeasonEndedTitle);
    panel->Activate();
}

void SeasonalPassManager::ResetSeasonalValues() {
    PrevCurrentIndex = CurrentIndex = 1;
    PlayerDataState& state = Player();
    state.seasonalPassBonusBankTotalReward = 0;
    // One, not zero, because the first stage is open from the start.
    state.seasonalPassIndex = 1;
    state.freeSeasonalPassCollectedIndexes.clear();
    state.specialSeasonalPassCollectedIndexes.clear();
    state.seasonalPassKey = 0;
    state.seasonalPassIAPActivation = false;
    state.seasonalPassBonusBankRewardClaimed = false;
    state.seasonalPassClaimableRewardsNames.clear();
    state.seasonalPassClaimableRewardsAmounts.clear();
}

void SeasonalPassManager::AddClaimableReward(const SeasonalPassItemData& item) {
    PlayerDataState& state = Player();
    // Names are merged in lower case: 50 of "Coin" and 100 of "coin" become one entry of 150.
    // Names and amounts are parallel lists, so they must grow and shrink together.
    const std::string name = ToLower(item.type);
    const auto found = std::ranges::find(state.seasonalPassClaimableRewardsNames, name);
    if (found == state.seasonalPassClaimableRewardsNames.end()) {
        state.seasonalPassClaimableRewardsNames.push_back(name);
        state.seasonalPassClaimableRewardsAmounts.push_back(item.amount);
        return;
    }
    state.seasonalPassClaimableRewardsAmounts[found - state.seasonalPassClaimableRewardsNames.begin()] +=
        item.amount;
}

void SeasonalPassManager::RemoveClaimableReward(const SeasonalPassItemData& item) {
    PlayerDataState& state = Player();
    std::vector<std::string>& names = state.seasonalPassClaimableRewardsNames;
    std::vector<int>& amounts = state.seasonalPassClaimableRewardsAmounts;
    const auto found = std::ranges::find(names, ToLower(item.type));
    if (found == names.end()) return;
    const int at = static_cast<int>(found - names.begin());
    // Taking 50 from 150 leaves the entry at 100. Only when the amount reaches zero or less are
    // the name and the amount removed.
    if (!HasIndex(amounts, at) || (amounts[at] -= item.amount) > 0) return;
    names.erase(found);
    if (HasIndex(amounts, at)) amounts.erase(amounts.begin() + at);
}

void SeasonalPassManager::ActivateBonusBank() {
    Player().specialSeasonalPassCollectedIndexes.push_back(GetStageCount());
}

void SeasonalPassManager::AddItem(PlayerDataType type, int amount) {
    DataManager::AddToPlayerState(type, amount);
}

PlayerDataType SeasonalPassManager::GetType(std::string_view type) {
    return DataParser::StringToPlayerDataType(type);
}

}  // namespace Systems
