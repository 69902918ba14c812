/*
 * Decides whether today's gift may be claimed, pays it into the player record and keeps the popup,
 * the menu button and the day cards in step. The record's last claim day and streak drive it all:
 * the checks read them, a claim moves both, and a refresh follows a claim or a change of date.
 */
#include "economy/daily_gift/daily_reward_manager.h"

#include "boosters/catalogue/booster_data.h"
#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "economy/rewards/chest_open_animation.h"
#include "kit/theme.h"
#include "meta/menu/menu_interface_updater.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

// Indexed by DailyGift::tier, so a tier must stay within 0 to 2.
constexpr ChestLook kBoxes[] = {ChestLook::BlueGift, ChestLook::RedGift, ChestLook::PurpleGift};

int DayNumber(int daysFromToday) {
    return DateTimeExtensions::TotalDays(Clock::Today().AddDays(daysFromToday));
}

std::vector<RewardInfo> RewardsOf(const DailyGift& gift) {
    std::vector<RewardInfo> rewards;
    // The booster is drawn here, so a claim builds the list once and uses it for both payment and
    // animation. Without a booster the first three days give an empty list.
    if (const auto booster = BoosterData::GetRandomBooster()) rewards.push_back({*booster, gift.boosters});
    if (gift.coins > 0) rewards.push_back({"Coin", gift.coins});
    return rewards;
}

}  // namespace

DailyGift DailyGift::OfDay(int dayIndex) {
    if (dayIndex < 3) return {.tier = 0, .boosters = 1};
    if (dayIndex < 6) return {.tier = 1, .boosters = 2, .coins = 150};
    return {.tier = 2, .boosters = 3, .coins = 300};
}

bool DailyRewardManager::CheckIsRewardReady() {
    // The second test is for the day after a leap year, which has the same number as its eve.
    const int lastClaim = Player().lastDailyRewardClaimDate;
    // After a claim on day 100, day 100 fails the first test (99 >= 100) and day 101 passes both.
    return DayNumber(-1) >= lastClaim && DayNumber(0) > lastClaim;
}

bool DailyRewardManager::CheckIsStreak() {
    return Player().lastDailyRewardClaimDate >= DayNumber(-1);
}

int DailyRewardManager::StreakCount() {
    // The clamp keeps a stored count usable as a gift index, 0 to 6, whatever the record holds.
    return CheckIsStreak() ? std::clamp(Player().dailyRewardStreak, 0, kDays - 1) : 0;
}

void DailyRewardManager::SetDailyRewardButton() {
    _shownDay = Clock::Today();
    const int streak = Player().dailyRewardStreak = StreakCount();
    for (int day = 0; day < std::ssize(cards); ++day) {
        cards[day].highlight->SetActive(day == streak);
        cards[day].tick->SetActive(day < streak);
        cards[day].giftBox->SetActive(day >= streak);
    }
    const bool isReady = CheckIsRewardReady();
    mainButtonText->SetText(isReady ? "CLAIM" : "OK");
    menuText->SetText(isReady ? "CLAIM" : "DAILY GIFT");
    ribbon->sprite = Kit::Skin("badge", isReady ? Kit::kGreen : Kit::kGold);
    menuAnimator->SetBool("isReady", isReady);
}

void DailyRewardManager::Update() {
    const DateTime now = Clock::Now();
    if (now.Date() != _shownDay) SetDailyRewardButton();
    if (!popup->object.IsActiveSelf()) return;
    // At 21:30 there are 2.5 hours left; the cast drops the half and Minutes supplies it, giving
    // 02h 30m.
    const TimeSpan left = now.Date().AddDays(1) - now;
    countdownText->SetText("{:02}h {:02}m", static_cast<int>(left.TotalHours()), left.Minutes());
}

void DailyRewardManager::OnMainButtonClicked() {
    if (CheckIsRewardReady()) {
        ClaimDailyReward();
    } else {
        popup->DeActivate();
    }
}

void DailyRewardManager::ClaimDailyReward() {
    if (!CheckIsRewardReady()) return;
    // Read before the record changes, because the gift and the next streak both rest on this
    // index.
    const int day = StreakCount();
    const DailyGift gift = DailyGift::OfDay(day);
    const std::vector<RewardInfo> rewards = RewardsOf(gift);
    for (const RewardInfo& reward : rewards) {
        DataManager::AddToPlayerState(DataParser::StringToPlayerDataType(reward.type), reward.amount);
    }
    Player().lastDailyRewardClaimDate = DayNumber(0);
    // Index 6 gives (6 + 1) % 7 = 0, so the seventh gift is followed by the first.
    Player().dailyRewardStreak = (day + 1) % kDays;
    SaveManager::SaveGameState();
    AnalyticsManager::ClaimDailyGift(day + 1, DayNumber(0));

    // The record already holds the gift, so its coins are taken off for display: 500 coins plus a
    // gift of 150 still show as 500 here.
    MenuInterfaceUpdater::Instance()->coinText->SetNumber(Player().coin - gift.coins);
    if (!rewards.empty())
        ChestOpenAnimation::Instance()->AnimateChest(rewards, ChestObject::Of(kBoxes[gift.tier]));
    SetDailyRewardButton();
}

}  // namespace Systems
