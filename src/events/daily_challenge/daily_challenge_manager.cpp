/*
 * Keeps the daily challenge's state and applies its rules. The month's marks and claimed gifts
 * live in the player's saved state, while the active day and the progress last shown are static
 * and start afresh with the program. PlayLevel sets the active day and hands the level to the game
 * scene; the win or loss is then reported for that day. When the menu scene loads again the game
 * type goes back to the default. CheckMonthStatus must run before the marks are read, or those of
 * an earlier month would count.
 */
#include "events/daily_challenge/daily_challenge_manager.h"

#include "core/common/collections.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "core/scenes/scene_loading_manager.h"
#include "economy/adverts/reward_manager.h"
#include "engine/base/strings.h"
#include "events/common/event_rules.h"
#include "events/daily_challenge/daily_challenge_panel.h"
#include "level/records/level_data.h"
#include "level/state/game_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr int kStandByDay = 1;
constexpr int kMonths = 12;

// Keeps the marks free of duplicates, so that a list's size is the number of different days and
// winning a day twice counts once.
void AddOnce(std::vector<int>& marks, int mark) {
    if (!Contains(marks, mark)) marks.push_back(mark);
}

std::string ReportedDay() {
    // The day of the year followed by the month: 5 March of a common year gives "64-3".
    return fmt::format("{0}-{1}", DailyChallengeManager::ActiveChallengeDayIndex, Clock::Now().Month());
}

}  // namespace

void DailyChallengeManager::Awake() {
    ActiveChallengeDayIndex = GetCurrentDayInYear();
    _activeChallengeDayDisplay = GetCurrentDayInMonth();
    Scenes::OnSceneLoaded.Subscribe(*this, OnSceneLoaded);
    // Opening the calendar brings the active day back to today, so that Play offers today's level
    // even after an older day was played.
    DailyChallengePanel::OnPanelEnabled.Subscribe(*this,
                                                  [] { ActiveChallengeDayIndex = GetCurrentDayInYear(); });
}

void DailyChallengeManager::Start() {
    // The month is checked first, so that wins cleared by a new month are not taken as progress
    // already shown.
    CheckMonthStatus();
    PrevProgress = GetCompletedDayCount();
}

void DailyChallengeManager::OnSceneLoaded(const std::string& scene) {
    if (scene != kMenuScene.name || GameManager::GameType != GameType::DailyChallenge) return;
    GameManager::GameType = GameType::Default;
    // PlayLevel has overwritten the current level with the challenge's, so the normal one is put
    // back.
    LevelData::SetCurrentLevelInfo();
}

bool DailyChallengeManager::IsAvailable() {
    return dailyChallengeData && dailyChallengeData->levelDatas.contains(kStandByDay);
}

std::string DailyChallengeManager::GetMonthName(int month) {
    // Only the month matters to the name; the year and day merely complete a valid date. A month
    // outside 1 to 12 gives an empty name.
    return month < 1 || month > kMonths ? "" : DateTime(1, month, 1).ToString("MMMM");
}

std::string DailyChallengeManager::GetChallengeName(int dayOfMonth) {
    return fmt::format("{0} {1}", ToUpper(GetMonthName(GetCurrentDate().Month())), dayOfMonth);
}

std::string DailyChallengeManager::GetActiveChallengeName() {
    // Days count from 1, so 0 can only mean that no day has been set.
    if (ActiveChallengeDayIndex != 0) return GetChallengeName(_activeChallengeDayDisplay);
    Log::Error("ActiveChallengeDayIndex not be set!! Please check it!!");
    return "";
}

std::string DailyChallengeManager::GetNextDayDuration() {
    const DateTime now = GetCurrentDate();
    // Counts to the coming midnight: at 21:15 it gives "2h 45m".
    const TimeSpan left = now.Date().AddDays(1) - now;
    return fmt::format("{0}h {1}m", left.Hours(), left.Minutes());
}

int DailyChallengeManager::GetActiveMonthIndex() {
    return Player().dailyChallengeActiveMonthIndex;
}

std::vector<int> DailyChallengeManager::GetCompletedDayIndexes() {
    return Player().dailyChallengeCompletedDayIndexes;
}

std::vector<int> DailyChallengeManager::GetPlayedDayIndexes() {
    return Player().dailyChallengePlayedDayIndexes;
}

bool DailyChallengeManager::IsCompletedDay(int day) {
    return Contains(GetCompletedDayIndexes(), day);
}

bool DailyChallengeManager::IsPlayedDay(int day) {
    return Contains(GetPlayedDayIndexes(), day);
}

void DailyChallengeManager::CheckMonthStatus() {
    PlayerDataState& player = Player();
    const int month = GetCurrentDate().Month();
    if (player.dailyChallengeActiveMonthIndex == month) return;
    // No month has the number 0, so the flag is set only when an earlier month is being left, not
    // on the first run.
    player.dailyChallengeIsLeapMonth = player.dailyChallengeActiveMonthIndex != 0;
    player.dailyChallengeActiveMonthIndex = month;
    player.dailyChallengeCollectedGiftIndexes.clear();
    player.dailyChallengeCompletedDayIndexes.clear();
    player.dailyChallengePlayedDayIndexes.clear();
}

void DailyChallengeManager::PlayedDayIndex(int day) {
    AddOnce(Player().dailyChallengePlayedDayIndexes, day);
}

void DailyChallengeManager::CompleteDay(int day) {
    AddOnce(Player().dailyChallengeCompletedDayIndexes, day);
    // A won day always counts as played too, which the menu's ribbon relies on.
    PlayedDayIndex(day);
}

// Falls back to the stand-by level, and logs it, when the day has none. The result is empty only
// if the stand-by level is absent as well, so callers must handle that case.
std::optional<LevelInfo> DailyChallengeManager::GetDayLevelInfo(int day) {
    if (dailyChallengeData && dailyChallengeData->levelDatas.contains(day)) {
        return dailyChallengeData->levelDatas.at(day);
    }
    AnalyticsManager::LogError(fmt::format(
        "{} isn't found on dailyChallengeData. Player will continue with dummy level:{}", day, kStandByDay));
    if (!IsAvailable()) return std::nullopt;
    return dailyChallengeData->levelDatas.at(kStandByDay);
}

LevelDifficulty DailyChallengeManager::GetDayLevelDifficulty(int day) {
    return GetDayLevelInfo(day).value_or(LevelInfo()).diff;
}

int DailyChallengeManager::GetAmountOfCoinsFromCurrentLevelDifficulty(int day) {
    return LevelDifficultyBank::GetCoinsFromDiff(GetDayLevelDifficulty(day));
}

bool DailyChallengeManager::NeedsAdvert(int day) {
    // If today is day 64 and lives remain, day 64 is free until it has been played without a win,
    // while day 63 needs an advert from the start.
    return Player().life <= 0 || day < GetCurrentDayInYear() || (IsPlayedDay(day) && !IsCompletedDay(day));
}

void DailyChallengeManager::GetRewardAd() {
    RewardManager::DailyChallengePlayAgainAdButton();
}

void DailyChallengeManager::PlayLevel(DateTime date) {
    // The level is looked up before anything changes, so that a day without one leaves the game's
    // state as it was.
    std::optional<LevelInfo> level = GetDayLevelInfo(date.DayOfYear());
    if (!level) return;
    ActiveChallengeDayIndex = date.DayOfYear();
    _activeChallengeDayDisplay = date.Day();
    // ReportedDay reads the active day, so that has to be set before this call.
    AnalyticsManager::StartDailyPuzzle(ReportedDay());
    GameManager::GameType = GameType::DailyChallenge;
    LevelData::currentLevelInfo = std::move(level);
    SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);
}

void DailyChallengeManager::WinActiveChallenge() {
    // The count is taken before the win is added. The calendar then sees a difference and animates
    // from the old value to the new one.
    PrevProgress = GetCompletedDayCount();
    CompleteDay(ActiveChallengeDayIndex);
    AnalyticsManager::FinishDailyPuzzle(ReportedDay(), true);
}

void DailyChallengeManager::LoseActiveChallenge() {
    AnalyticsManager::FinishDailyPuzzle(ReportedDay(), false);
}

std::vector<DailyChallengeRewardData> DailyChallengeManager::GetRewards(int index) {
    if (!dailyChallengeData || !HasIndex(dailyChallengeData->thresholdRewards, index)) return {};
    return dailyChallengeData->thresholdRewards[index];
}

bool DailyChallengeManager::IsGiftBoxClaimed(int index) {
    return Contains(Player().dailyChallengeCollectedGiftIndexes, index);
}

void DailyChallengeManager::ClaimGiftBox(int index) {
    // A claimed box returns here, which keeps it from paying twice. Without the data nothing is
    // marked, so the box can still be claimed later.
    if (!dailyChallengeData || IsGiftBoxClaimed(index)) return;
    Player().dailyChallengeCollectedGiftIndexes.push_back(index);
    PayEventRewards(GetRewards(index));
}

}  // namespace Systems
