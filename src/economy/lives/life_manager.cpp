/*
 * Turns waited seconds into lives, with the counts themselves kept in the player record. Seconds
 * reach UpdateLives from three sides: the catch-up from the recorded time, the per-frame timer and
 * the return from a pause. UpdateLives passes whole periods on to StoreLives, which clamps the
 * count and stamps the record, and leaves the remainder in the shared timerForLife. Lives gained
 * or lost raise OnLifeCountUpdated, from which the views redraw.
 */
#include "economy/lives/life_manager.h"

#include <cmath>

#include "boosters/unlimited/time_mechanic.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "core/record/record_ranges.h"
#include "core/record/save_manager.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr int kMostLives = 5;
constexpr int kMostLivesWithPass = 8;
constexpr int kMostExtraLives = 10;

// A clock that was set back takes nothing away.
double SecondsSince(DateTime utc) {
    return std::max(0.0, (Clock::UtcNow() - utc).TotalSeconds());
}

}  // namespace

int LifeManager::MAX_LIFE_COUNT() {
    return Player().seasonalPassIAPActivation ? kMostLivesWithPass : kMostLives;
}

// More than the maximum is full too: 7 lives still count as full when the limit is 5.
bool LifeManager::CheckLivesFull() {
    return Player().life >= MAX_LIFE_COUNT();
}

std::string LifeManager::ShowLifeTimeInMinutes() {
    const int seconds = static_cast<int>(lifeReplenishTime - timerForLife);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void LifeManager::SetLifeProperties() {
    timerForLife = 0;
    if (CheckLivesFull()) return;
    // A time that cannot be parsed counts as now, so it grants nothing.
    UpdateLives(SecondsSince(DateTime::Parse(Player().lifeUpdateTime).value_or(Clock::UtcNow())));
}

void LifeManager::UpdateLives(double seconds) {
    if (CheckLivesFull()) return;
    // 3000 seconds give two lives and leave 600 on the timer. The remainder has to be set before
    // StoreLives, which reckons the recorded time back from it.
    timerForLife = std::fmod(seconds, lifeReplenishTime);
    const int gained = static_cast<int>(seconds / lifeReplenishTime);
    StoreLives(Player().life + gained);
    if (gained > 0) OnLifeCountUpdated();
}

// The record always says when the present wait began, so a restart neither loses nor invents any of it.
void LifeManager::StoreLives(int count) {
    // Lives that were full until now have no wait behind them, so a life lost here starts a whole
    // one. The second check does the same when the new count fills them, and must come before the
    // time is written.
    CheckMaxLifeCount();
    Player().life = std::clamp(count, 0, MAX_LIFE_COUNT());
    CheckMaxLifeCount();
    Player().lifeUpdateTime = Clock::UtcNow().AddSeconds(-timerForLife).ToString();
}

void LifeManager::CheckMaxLifeCount() {
    if (CheckLivesFull()) timerForLife = 0;
}

void LifeManager::DecrementLife() {
    if (Player().life <= 0 || TimeMechanic::IsInfiniteLife()) return;
    SetLifeCount(Player().life - 1);
}

void LifeManager::IncrementLife(int livesToAdd, bool useExtraLife) {
    if (CheckLivesFull()) return;
    if (useExtraLife) --Player().extraLife;
    // Capping the addend keeps a huge number from overflowing the sum; StoreLives then trims the
    // result to the maximum.
    SetLifeCount(Player().life + std::min(livesToAdd, MAX_LIFE_COUNT()));
    SaveManager::SaveGameState();
}

void LifeManager::SetLifeCount(int count) {
    StoreLives(count);
    OnLifeCountUpdated();
}

void LifeManager::SpendExtraLife() {
    if (Player().extraLife > 0) IncrementLife(1, true);
}

void LifeManager::RewardExtraLife(int livesToAdd) {
    Player().extraLife = RecordRanges::SaturatingAdd(Player().extraLife, livesToAdd, {});
    Log::Info("Extra life count : {0}", Player().extraLife);
    AnalyticsManager::GainResource(GameConstants::resourceType_life, livesToAdd,
                                   GameConstants::itemID_prizeBar, GameConstants::itemType_reward);
}

// With 12 in stock, a count of 15 gives 12 and a count of 11 gives 11.
void LifeManager::SetExtraLivesCount(int count) {
    // Prizes can take the stock past the limit, and what was earned stays.
    Player().extraLife = std::clamp(count, 0, std::max(kMostExtraLives, Player().extraLife));
    OnLifeCountUpdated();
}

// Lives given through DataManager, such as a pack's from the shop, are counted and timed as any others.
void LifeManager::Awake() {
    SetLifeProperties();
    DataManager::OnDataChanged.Subscribe(*this, [](PlayerDataType key, int) {
        if (key != PlayerDataType::life) return;
        // This relies on the record holding the new count by the time the event comes.
        CheckMaxLifeCount();
        OnLifeCountUpdated();
    });
}

void LifeManager::Update() {
    if (CheckLivesFull()) return;
    timerForLife += Time::UnscaledDeltaTime();
    if (timerForLife > lifeReplenishTime) UpdateLives(timerForLife);
}

void LifeManager::OnApplicationPause(bool paused) {
    if (paused) {
        timeOfPause = Clock::UtcNow();
    } else if (const auto since = std::exchange(timeOfPause, std::nullopt)) {
        // The exchange empties the time, so a pause is counted once and a resume without one adds
        // nothing. 1100 seconds waited and 200 away make one life and 100 seconds.
        UpdateLives(timerForLife + SecondsSince(*since));
    }
}

}  // namespace Systems
