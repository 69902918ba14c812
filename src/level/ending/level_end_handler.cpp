/*
 * Turns a change of game state into the win or the lose sequence, and picks where to go after the
 * rewards. A win runs from StartAnimations to LevelWinHandler, whose Celebrate shrinks the heap,
 * opens the celebration and, once that is accepted, the level complete panel. That panel calls
 * AfterCoinClaim, which either shows a new pack or leaves for the menu.
 */
#include "level/ending/level_end_handler.h"

#include "core/record/player_data_state.h"
#include "core/scenes/scene_loading_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/adverts/reward_manager.h"
#include "economy/currencies/level_currencies.h"
#include "engine/tween/tweens.h"
#include "level/ending/ending_layout.h"
#include "level/panels/level_panel.h"
#include "level/records/level_data.h"
#include "level/state/game_manager.h"

namespace Systems {

Routine LevelWinHandler::ExecuteCoroutine() {
    SceneLoadingManager::Instance()->PreloadScene(SceneAhead());
    co_await Seconds(0.4f);
    SoundManager::Instance()->PlayFadeInSound(levelEndClip, 0.3f);
    co_await Seconds(0.1f);
    // Not awaited: the coins and the menu music come in 1.75 seconds from here, while the
    // celebration is still playing.
    Celebrate();
    co_await Seconds(1.75f);
    CoinManager::Instance()->DisplayCoinAtLevelEnd();
    SoundManager::Instance()->PlayMusic(SoundManager::Instance()->menuMusic);
}

Task<> LevelWinHandler::Celebrate() {
    co_await Tweens::Scale(objects, 0.01f, 0.25f).Easing(Ease::Linear);
    OnObjectsDisappeared();
    co_await Delay(250);
    confettiBlast->SetActive(true);
    const auto celebration = Ask(OpenCelebration());
    confetti->SetActive(true);
    if (co_await celebration == Reply::On) ShowRewards();
}

int LevelWinHandler::SceneAhead() const {
    return kMenuScene.index;
}

void LevelWinHandler::ShowRewards() {
    OpenLevelCompletePanel(LevelEndHandler::completedLevelDiff);
}

Routine LevelLoseHandler::ExecuteCoroutine() {
    co_await Seconds(0.5f);
    // The state may have moved on during the half second, for instance through a continue, and the
    // backdrop would then cover a running game.
    if (GameManager::state == GameState::Lose) LevelEndHandler::Instance()->losePanel->SetActive(true);
}

void LevelEndHandler::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, &LevelEndHandler::GameManagerOnGameStateChanged);
}

void LevelEndHandler::Start() {
    const auto& rewards = RewardInfoFromConfig::rewardConfigData;
    const auto offer = rewards.find(RewardType::RewardBannerCoin);
    rewardedCoinAmount = offer == rewards.end() ? kFallbackRewardedCoins : offer->second.amount;
    completedLevelDiff = LevelData::CurrentDifficulty();
}

void LevelEndHandler::GameManagerOnGameStateChanged(GameState state) {
    if (state == GameState::Lose) loseHandler->ExecuteCoroutine();
    if (state != GameState::Win) return;
    settings->SetInteractable(false);
    losePanel->SetActive(false);
    StartAnimations();
}

Routine LevelEndHandler::StartAnimations() {
    co_await Seconds(0.2f);
    winHandler->ExecuteCoroutine();
}

bool LevelEndHandler::LoseActive() {
    return Instance() && Instance()->losePanel->IsActiveSelf();
}

bool LevelEndHandler::AfterCoinClaim() const {
    // The win has already moved the player on, so the level just won is one less: after level 12
    // the player is at 13, and 12 is looked up, the level whose toys NewPack::Awake prepared.
    if (GameManager::GameType == GameType::Default && NewPack::CheckNewPack(Player().level - 1)) {
        newPack->Activate();
        return false;
    }
    SceneLoadingManager::Instance()->FadeToLevel(kMenuScene.index);
    return true;
}

}  // namespace Systems
