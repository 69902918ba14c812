/*
 * Keeps the player's win streak in the saved player record and turns it into boosters for the next
 * level. Wins and losses arrive through the game state event and raise or reset the streak, and
 * static flags note the change until the popup has shown it. After a loss, the old value is kept
 * so that a continue can restore it once.
 */
#include "events/streak/streak_feature_manager.h"

#include "core/common/game_constants.h"
#include "core/record/player_data_state.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "core/scenes/scene_loading_manager.h"
#include "level/records/play_mode_manager.h"
#include "level/state/game_manager.h"

namespace Systems {

void StreakFeatureManager::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, OnGameStateChanged);
}

void StreakFeatureManager::OnGameStateChanged(GameState state) {
    const bool counts = GameManager::GameType == GameType::Default && IsPassRequireLevel();
    if (state == GameState::Lose) {
        // Set on each loss, so one that doesn't count also clears the mark of an earlier one.
        _wasResetByLoss = counts;
        if (counts) RestartStreak();
    } else if (state == GameState::Win && counts) {
        GainStreak();
    }
}

int StreakFeatureManager::GetCurrentStreak() {
    return Player().streak;
}

int StreakFeatureManager::GetRequireStreakFeatureLevel() {
    return GameConstants::STREAK_START_LEVEL;
}

bool StreakFeatureManager::IsPassRequireLevel() {
    return Player().level >= GetRequireStreakFeatureLevel();
}

std::string StreakFeatureManager::GetCurrentHeader() {
    return PlayModeManager::IsRound() ? fmt::format("ROUND {0}", Player().leagueProgression.roundCurrent)
                                      : fmt::format("LEVEL {0}", Player().level);
}

std::vector<ObjectInfo> StreakFeatureManager::GetStreakObjects() {
    const int streak = GetCurrentStreak();
    // A streak of 2 gives two of each booster; outside 1 to 3 there are none.
    if (streak < 1 || streak > MAX_STREAK) return {};
    return {{"LightningBooster", streak, "booster"}, {"MushroomBooster", streak, "booster"}};
}

void StreakFeatureManager::GainStreak() {
    // A win at the maximum leaves the streak at 3 and raises no flag, as there is no rise to show.
    if (Player().streak < MAX_STREAK) IsNewStreak = true;
    IsLoseStreak = false;
    Player().streak = std::clamp(Player().streak + 1, 0, MAX_STREAK);
}

void StreakFeatureManager::LoseStreak() {
    Player().streak = std::clamp(Player().streak - 1, 0, MAX_STREAK);
}

void StreakFeatureManager::RestartStreak() {
    if (Player().streak == MAX_STREAK) IsLoseStreak = true;
    PrevStreak = std::exchange(Player().streak, 0);
}

void StreakFeatureManager::SetPrevStreak() {
    // The exchange uses up the mark, so a second call can't restore the streak again.
    if (!std::exchange(_wasResetByLoss, false)) return;
    Player().streak = PrevStreak;
    IsLoseStreak = false;
}

void StreakFeatureManager::Play() {
    if (const auto loader = SceneLoadingManager::Instance()) loader->FadeToLevel(kGameScene.index);
}

}  // namespace Systems
