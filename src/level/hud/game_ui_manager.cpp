/*
 * Handles leaving a level and the break after an interstitial advert. Leaving applies the losses
 * first, then reports the quit, and saves last, so that the streak and the quest are dealt with
 * before the save. Game types other than Default skip the losses.
 */
#include "level/hud/game_ui_manager.h"

#include "core/common/game_constants.h"
#include "core/content/addressables_manager.h"
#include "core/panels/base_canvas.h"
#include "core/panels/ui_manager.h"
#include "core/record/save_manager.h"
#include "economy/adverts/ad_manager.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/streak/streak_feature_manager.h"
#include "level/state/game_manager.h"
#include "level/state/level_commands.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {

void GameUIManager::Start() {
    AdManager::OnInterstitialAdClosed.Subscribe(*this, &GameUIManager::QuickAdBreakPopup);
}

void GameUIManager::LeaveGameButton() {
    if (GameManager::GameType == GameType::Default) {
        StreakFeatureManager::RestartStreak();
        IslandQuestManager::LoseIslandQuest();
    }
    SendQuitLevelEvent();
    SaveManager::SaveGameState();
}

void GameUIManager::SendQuitLevelEvent() {
    // An exception caught here is logged and goes no further, so LeaveGameButton still gets to
    // save.
    try {
        ReportFinish(GameConstants::level_event_quit);
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(std::string("Exception when SendQuitLevelEvent method. Trace: ") +
                                   error.what());
    }
}

Task<> GameUIManager::QuickAdBreakPopup() {
    // Time stops before the panel is requested, so the level does not run on while it loads.
    UIManager::StopTime();
    const Ref<Object> panel = co_await AddressablesManager::Instance()->InstantiateGameObject(
        kQuickAdBreakKey, BaseCanvas::Instance()->object);
    // Only the panel could have resumed play.
    if (!panel) UIManager::StartTime();
}

}  // namespace Systems
