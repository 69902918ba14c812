/*
 * Leads the player out of a level, whether by quitting or by restarting. Questions lists what is
 * at stake and AskInTurn puts it to the player one panel at a time, stopping at the first reply
 * other than On. If all are accepted, the chain ends in the fail panel or in the daily challenge's
 * choice of boosters. The calling panel gets true only for Back, its sign to show itself again.
 * BtnRestart is a separate route, which shows one popup or reloads the scene.
 */
#include "level/panels/leave_chains.h"

#include "boosters/unlimited/time_mechanic.h"
#include "core/content/addressables_manager.h"
#include "core/panels/base_canvas.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "economy/adverts/reward_manager.h"
#include "economy/currencies/level_currencies.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/streak/streak_feature_manager.h"
#include "level/hud/game_ui_manager.h"
#include "level/panels/in_game_panel_manager.h"
#include "level/panels/lose_panels.h"
#include "level/panels/panel_layouts.h"
#include "level/records/play_mode_manager.h"
#include "level/state/game_manager.h"
#include "level/state/level_commands.h"
#include "meta/prize_bar/seasonal_object_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

using Stakes = std::vector<YouWillLosePanel::BoosterContent>;

constexpr float kFailVolume = 0.15f;

bool IsGameTypeIsDailyChallenge() {
    return GameManager::GameType == GameType::DailyChallenge;
}

bool HasStreak() {
    return StreakFeatureManager::GetCurrentStreak() > 0;
}

Stakes StreakObjects() {
    Stakes stakes;
    for (const ObjectInfo& entry : StreakFeatureManager::GetStreakObjects())
        stakes.push_back({entry.name, entry.count});
    return stakes;
}

Stakes LevelRewards(Leaving leaving) {
    Stakes stakes{{"star", 1}};
    // In a round the league score replaces the star instead of joining it.
    if (PlayModeManager::IsRound()) stakes = {{"league-score", LevelData::GetLeagueScoreFromCurrentDiff()}};
    if (Player().level >= kFirstLevelWithKeys) {
        // A restart lists this before the star or score, a quit after it.
        stakes.insert(leaving == Leaving::Restart ? stakes.begin() : stakes.end(),
                      {"magnifier", LevelData::GetRewardMultiplierFromCurrentDiff()});
    }
    if (GemManager::CollectedGems() > 0) stakes.push_back({"gem", GemManager::CollectedGems()});
    // The manager may be absent, hence the check before its value is read.
    if (const auto season = SeasonalObjectManager::Instance(); season && season->SeasonalObjectValue() > 0) {
        stakes.push_back({SeasonalObjectManager::SeasonalObjectType(), season->SeasonalObjectValue()});
    }
    if (BalloonRaceManager::IsStartsEvent()) stakes.push_back({"balloon", 1});
    // Counts the level in play as well, so a streak of 2 is shown as 3.
    if (IslandQuestManager::IsIslandQuestStarts())
        stakes.push_back({"island-quest", IslandQuestManager::GetCurrentStreak() + 1});
    return stakes;
}

// The order here is the order of asking: the life, then the level's rewards, then the streak. A
// daily challenge stops after the life, and without a streak there are two questions.
std::vector<Stakes> Questions(Leaving leaving) {
    std::vector<Stakes> questions{Stakes{{"life", 1}}};
    if (IsGameTypeIsDailyChallenge()) return questions;
    questions.push_back(LevelRewards(leaving));
    if (HasStreak()) questions.push_back(StreakObjects());
    return questions;
}

void ChooseDailyBoosters(const char* key, LevelPanel& startingPanel) {
    AddressablesManager::Instance()->InstantiateGameObject(key, BaseCanvas::Instance()->object);
    startingPanel.DeActivate();
}

// Each question comes when the one before it has been accepted. Gives the reply that ended them, or On.
Task<Reply> AskInTurn(LevelPanel& waiting, Leaving leaving) {
    waiting.StepAside();
    // The loop keeps the returned list alive in the coroutine, so the reference stays valid across
    // each wait.
    for (const Stakes& stakes : Questions(leaving)) {
        YouWillLosePanel& question = OpenYouWillLosePanel(leaving);
        // Set before the wait, so the panel shows its stakes by the time the player answers.
        question.SetReward(stakes);
        if (const Reply reply = co_await Ask(question); reply != Reply::On) co_return reply;
    }
    co_return Reply::On;
}

void Fail(LevelPanel& panel, bool isExtraTimeGiveUp) {
    // A player who gives up the extra time has already heard the fail sound from ExtraTimeManager,
    // so it is played only when quitting directly.
    if (!isExtraTimeGiveUp) {
        SoundManager::Instance()->TurnOffMusic();
        SoundManager::PlaySound("fail", kFailVolume);
    }
    // Leaves before the fail panel and the report below, which is why the report can name the
    // Default type outright.
    if (IsGameTypeIsDailyChallenge()) return ChooseDailyBoosters(InGamePanelManager::kDailyFailKey, panel);
    OpenFailPanel();
    if (isExtraTimeGiveUp) {
        AnalyticsManager::Level_Finish(GameResult::lose, GameType::Default, RewardManager::ContinueGameCount);
    }
}

}  // namespace

bool IsEnoughLifeOfUser() {
    return Player().life > 0 || TimeMechanic::IsInfiniteLife();
}

// The panel is held by reference across the waits, so it must outlive the whole chain. Replies
// other than On and Back neither fail the level nor bring the panel back.
Task<bool> StaysRatherThanQuit(LevelPanel& panel, bool isExtraTimeGiveUp) {
    const Reply reply = co_await AskInTurn(panel, Leaving::Quit);
    if (reply == Reply::On) Fail(panel, isExtraTimeGiveUp);
    co_return reply == Reply::Back;
}

Task<bool> StaysRatherThanRestart(LevelPanel& panel) {
    // Lives are counted again after each accepted offer, since a reply of On does not itself prove
    // that one was gained. Any other reply ends the restart before the first question.
    while (!IsEnoughLifeOfUser()) {
        if (co_await panel.WaitBehind(OpenGetMoreLivesPanel()) != Reply::On) co_return false;
    }
    const Reply reply = co_await AskInTurn(panel, Leaving::Restart);
    if (reply == Reply::On) {
        if (IsGameTypeIsDailyChallenge()) {
            ChooseDailyBoosters(InGamePanelManager::kDailyRestartKey, panel);
        } else {
            // Nothing is reloaded here; an accepted restart goes on from the panel that opens.
            OpenFailPanel();
        }
    }
    co_return reply == Reply::Back;
}

void BtnRestart::Awake() {
    object.Get<Button>()->onClick.Subscribe(*this, &BtnRestart::OnBtnClicked);
}

void BtnRestart::OnBtnClicked() const {
    // Swaps the asking panel for a popup, so each case below ends with just one of them on show.
    const auto showInstead = [this](Object& popup) {
        objAskRestart->SetActive(false);
        popup.SetActive(true);
    };
    UIManager::ClickFeedback();
    if (IsGameTypeIsDailyChallenge()) {
        return showInstead(Player().life > 0 ? *dailyChallengeRestartSelectBooster : *objGetMoreLivesPopup);
    }
    // The order matters: missing lives come before the streak warning, and only a player with
    // neither obstacle reaches the restart itself.
    if (!IsEnoughLifeOfUser()) return showInstead(*objGetMoreLivesPopup);
    if (HasStreak()) return showInstead(*streakFailPanel);
    AnalyticsManager::Level_Finish(GameResult::restart, GameType::Default, RewardManager::ContinueGameCount);
    GameUIManager::LeaveGameButton();
    UIManager::LoadSelectedScene(kGameScene.index);
}

}  // namespace Systems
