/*
 * Drives the level through its states: UpdateGameState records the new state, executes the command
 * that fits it and then announces it. Awake takes the entry life and starts the run, and Start
 * does the counting for ordinary levels. A level number kept in the preferences tells a later
 * start that focus was lost during an unwon level.
 */
#include "level/state/game_manager.h"

#include "core/common/game_constants.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "economy/adverts/reward_manager.h"
#include "economy/lives/life_manager.h"
#include "engine/physics/physics.h"
#include "level/records/level_data.h"
#include "level/records/play_mode_manager.h"
#include "level/state/level_commands.h"
#include "meta/feedback/feedback.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

template <class ForLevel, class ForRound, class ForDailyChallenge>
std::unique_ptr<ICommand> EndCommand() {
    // Comes first, because a daily challenge has its own commands whatever the play mode. With
    // mode None there is no command, and UpdateGameState only raises its event.
    if (GameManager::GameType == GameType::DailyChallenge) return std::make_unique<ForDailyChallenge>();
    switch (PlayModeManager::PlayModeState) {
        case PlayModeManager::PlayMode::None: return nullptr;
        case PlayModeManager::PlayMode::Level: return std::make_unique<ForLevel>();
        case PlayModeManager::PlayMode::Round: return std::make_unique<ForRound>();
    }
    throw std::out_of_range("PlayModeState");
}

std::unique_ptr<ICommand> CommandFor(GameState newState) {
    switch (newState) {
        case GameState::Win: return EndCommand<WinCommand, RoundWinCommand, DailyChallengeWinCommand>();
        case GameState::Lose: return EndCommand<LoseCommand, RoundLoseCommand, DailyChallengeLoseCommand>();
        case GameState::Pause: return std::make_unique<PauseCommand>();
        case GameState::Run: return std::make_unique<RunCommand>();
    }
    throw std::out_of_range("newState");
}

}  // namespace

void GameManager::UpdateGameState(GameState newState) {
    if (_isWon) return;
    state = newState;
    // Set before the command runs, so a state change requested from within a win command is
    // already refused.
    _isWon = newState == GameState::Win;
    if (const auto command = CommandFor(newState)) command->Execute();
    OnGameStateChanged(newState);
}

void GameManager::Awake() {
    _isWon = false;
    RewardManager::ContinueGameCount = 0;
    const int lives = Player().life;
    if (kGameScene.IsCurrent()) LifeManager::DecrementLife();
    // Compares the counts, so it is true only if a life really went: 5 to 4, but not 5 to 5.
    _hasTakenLife = Player().life < lives;
    UpdateGameState(GameState::Run);
}

void GameManager::Start() {
    if (GameType != GameType::Default) return;

    ++Player().level_count;
    SetLevelAttemptNumberData();
    const int currentLevel = Player().level;
    // Precedes StartLevel, so the interrupted attempt is finished in analytics before the new one
    // starts.
    CheckGameClosedEvent(currentLevel);
    if (kGameScene.IsCurrent()) AnalyticsManager::StartLevel(currentLevel);
    FeedbackSystemManager::CheckFeedbackPopup(currentLevel);
}

// A level may be left while paused or lost, and the next scene may have physics of its own.
void GameManager::OnDestroy() {
    Physics::autoSimulation = true;
}

void GameManager::RefundEntry() {
    // Clears the flag as it reads it, so a second call gives nothing back.
    if (!std::exchange(_hasTakenLife, false)) return;
    LifeManager::IncrementLife(1, false);
}

void GameManager::OnApplicationFocus(bool focused) {
    // Losing focus on level 12 stores 12; a later Start on level 12 reports the game as closed and
    // puts 0 back.
    if (!focused && !_isWon) Preferences::SetInt(GameConstants::game_closed_event, Player().level);
}

void GameManager::CheckGameClosedEvent(int currentLevel) {
    if (Preferences::GetInt(GameConstants::game_closed_event) != currentLevel) return;
    AnalyticsManager::Level_Finish(GameResult::game_closed, GameType::Default, 0);
    Preferences::SetInt(GameConstants::game_closed_event, 0);
}

}  // namespace Systems
