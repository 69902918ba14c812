/*
 * Carries out what each change of the game state does to rewards, physics, music, league and save.
 * The winning commands credit the currencies through the small helpers, which also note an amount
 * per AnimationType in MenuStarterAnimationData for the menu. They run in whichever scene is
 * current, while the losing commands return at once outside the game scene. Order matters in them:
 * what depends on the finished level is read before LevelData::GetNextLevelData moves on.
 */
#include "level/state/level_commands.h"

#include "core/common/game_constants.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "core/sound/sound_manager.h"
#include "economy/adverts/reward_manager.h"
#include "economy/currencies/level_currencies.h"
#include "economy/lives/life_manager.h"
#include "engine/physics/physics.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "level/hole/hexagon_manager.h"
#include "level/hud/level_timer_ui.h"
#include "level/objects/collectable_object.h"
#include "level/records/level_data.h"
#include "meta/prize_bar/seasonal_object_manager.h"
#include "meta/start/menu_starter_animation_data.h"
#include "platform/device/kill_points.h"
#include "services/account/player_updates.h"
#include "services/analytics/analytics_manager.h"
#include "social/league/league_rounds.h"

namespace Systems {
namespace {

// A report that fails must never cost the player the level's rewards.
void SendWinLevelEvent() {
    try {
        // If this first report throws, the second is skipped too; the catch logs the error and
        // WinCommand goes on to the rewards.
        ReportFinish(GameConstants::level_event_win);
        AnalyticsManager::Level_Finish(GameResult::win, GameType::Default, RewardManager::ContinueGameCount);
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(std::string("Exception when SendWinLevelEvent method. Trace: ") +
                                   error.what());
    }
}

// Guarded like the win report, so that LoseCommand still stops the level and saves when reporting
// throws.
void SendLoseLevelEvent() {
    try {
        ReportFinish(GameConstants::level_event_lose);
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(std::string("Exception when SendLoseLevelEvent method. Trace: ") +
                                   error.what());
    }
}

// Assigns rather than adds: a second call for the same type replaces the earlier amount.
void RecordFlyIn(AnimationType type, int amount) {
    MenuStarterAnimationData::animationDict[type] = amount;
}

// What every kind of win begins with.
void BeginRewards() {
    LifeManager::IncrementLife(1, false);
    MenuStarterAnimationData::isAnimationDataActive = true;
}

// Saving and noting are one step: the amount that the save call returns is the one that flies in.
// The seasonal objects and gems work the same way.
void CreditCoins() {
    RecordFlyIn(AnimationType::Coin, CoinManager::SaveCollectCoins());
}

void CreditSeasonalObjects() {
    // Without a seasonal manager no entry is written at all, rather than an entry of 0.
    const auto season = SeasonalObjectManager::Instance();
    if (season) RecordFlyIn(AnimationType::SeasonalObject, season->SaveSeasonalObjects());
}

void CreditGems() {
    RecordFlyIn(AnimationType::Gem, GemManager::SaveGems());
}

void CreditBalloon() {
    if (BalloonRaceManager::IsStartsEvent()) RecordFlyIn(AnimationType::Balloon, 1);
}

// A level without info counts as multiplier 1, so the callers need no check of their own.
int RewardMultiplier() {
    const auto& level = LevelData::currentLevelInfo;
    return level ? LevelDifficultyBank::GetRewardMultiplierFromDiff(level->diff) : 1;
}

// Keys of the seasonal pass; the number of them that counted.
int GainKeys(int count) {
    // Without a pass the loop body never runs and the result is 0. For a count of 3 where GainKey
    // accepts two, it is 2.
    const auto pass = SeasonalPassManager::Instance();
    int counted = 0;
    for (int key = 0; pass && key < count; ++key) counted += pass->GainKey() ? 1 : 0;
    return counted;
}

// Physics stays off after this until RunCommand switches it on again.
void StopLostLevel() {
    Physics::autoSimulation = false;
    SoundManager::Instance()->TurnOffMusic();
}

}  // namespace

// Drags are added to flicks, so 3 flicks and 2 drags are reported as 5. The level is read from the
// player, so call this before the level moves on.
void ReportFinish(const char* result) {
    AnalyticsManager::FinishLevel(result, Player().level, LevelTimerUI::GetTimePassed(),
                                  CollectableObjectManager::tapCount,
                                  CollectableObjectManager::flickCount + CollectableObjectManager::dragCount,
                                  Player().levelAttemptData.attemptCount);
}

void WinCommand::Execute() {
    // Only the report depends on the scene; a win outside it is still credited in full.
    if (kGameScene.IsCurrent()) SendWinLevelEvent();
    BeginRewards();
    CreditSeasonalObjects();
    RecordFlyIn(AnimationType::StarChest, 1);
    CreditCoins();
    RecordFlyIn(AnimationType::LevelChest, 1);
    CreditGems();
    // Both the level gate and the multiplier must refer to the level just won, so this stays ahead
    // of GetNextLevelData.
    if (Player().level >= kFirstLevelWithKeys) {
        GainKeys(RewardMultiplier());
        RecordFlyIn(AnimationType::Magnifier, RewardMultiplier());
    }
    CreditBalloon();
    RecordFlyIn(AnimationType::Star, StarManager::SaveCollectStar());
    SoundManager::Instance()->StopMusic();
    LevelData::GetNextLevelData();
    // The player's level has moved on by now, so one less names the level just won: 40 when the
    // player now stands at 41.
    PlayerLevelUpdateHandler::Handle(Player().level - 1);
    KillPoints::Pass("reward");
    // Comes last, so that a single save holds the credits, the new level and whatever the handler
    // changed.
    SaveManager::SaveGameState();
}

void LoseCommand::Execute() {
    // Outside the game scene there is no level to stop, so nothing is reported, switched off or
    // saved.
    if (!kGameScene.IsCurrent()) return;
    SendLoseLevelEvent();
    StopLostLevel();
    SaveManager::SaveGameState();
}

void RoundWinCommand::Execute() {
    BeginRewards();
    RecordFlyIn(AnimationType::League, LeagueProgressionManager::ProgressLeagueScore());
    CreditCoins();
    CreditSeasonalObjects();
    CreditGems();
    // One key is tried and its result, 0 or 1, scales the multiplier: with a multiplier of 3
    // either 3 magnifiers fly in or none.
    if (Player().level >= kFirstLevelWithKeys)
        RecordFlyIn(AnimationType::Magnifier, RewardMultiplier() * GainKeys(1));
    CreditBalloon();
    SoundManager::Instance()->StopMusic();
    SaveManager::SaveGameState();
    LeagueProgressionManager::ProgressLeagueRound();
    LevelData::GetNextLevelData();
    LeagueProgressionManager::UpdateLeaderboardProgression();
}

void RoundLoseCommand::Execute() {
    if (!kGameScene.IsCurrent()) return;
    StopLostLevel();
    SaveManager::SaveGameState();
}

// Pays a life and coins only, and leaves the player's level where it is.
void DailyChallengeWinCommand::Execute() {
    BeginRewards();
    CreditCoins();
    SoundManager::Instance()->StopMusic();
    // Settled before the save, so that the outcome of the challenge is part of it; losing keeps
    // the same order.
    DailyChallengeManager::WinActiveChallenge();
    SaveManager::SaveGameState();
}

void DailyChallengeLoseCommand::Execute() {
    if (!kGameScene.IsCurrent()) return;
    StopLostLevel();
    DailyChallengeManager::LoseActiveChallenge();
    SaveManager::SaveGameState();
}

// The counterpart of PauseCommand and StopLostLevel: it turns physics back on and lets the sound
// manager pick the music again.
void RunCommand::Execute() {
    Physics::autoSimulation = true;
    // The hole may be absent, in which case only its collider is skipped.
    if (const auto hole = HexagonManager::Instance()) hole->hexagonCollider->SetEnabled(true);
    SoundManager::Instance()->DecideMusic();
}

void PauseCommand::Execute() {
    Physics::autoSimulation = false;
}

}  // namespace Systems
