/*
 * Labels and colours the play button and decides where a click leads. League events switch the
 * label between round and level, and a change of level data redraws the tags and the colour. A
 * click runs down the checks in OnLevelButtonClicked, where the first that applies ends it:
 * tutorial, missing level data, no levels left, then lives. OnValidPlay is the way into the normal
 * game, directly or by way of the booster panel.
 */
#include "meta/menu/play_button.h"

#include "boosters/catalogue/booster_data.h"
#include "boosters/unlimited/time_mechanic.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "core/scenes/scene_loading_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "level/records/level_data.h"
#include "level/records/play_mode_manager.h"
#include "social/league/league_activate_manager.h"

namespace Systems {

void PlayButton::Awake() {
    LeagueActivateManager::OnLeagueStarted.Subscribe(*this, &PlayButton::OnLeagueStarted);
    LeagueActivateManager::OnLeagueEnded.Subscribe(*this, &PlayButton::OnLeagueEnded);
    LevelData::OnLevelInfoChanged.Subscribe(*this, &PlayButton::SetTag);
}

void PlayButton::Start() {
    PlayModeManager::IsRound() ? OnLeagueStarted() : OnLeagueEnded();
    _isTutorial = !Player().isTutorialCompleted;
    _isSelectBooster = CheckSelectBoosterActive();
    button->onClick.Subscribe(*this, &PlayButton::OnLevelButtonClicked);
}

void PlayButton::OnLeagueStarted() {
    buttonText->SetText("Round {0}", Player().leagueProgression.roundCurrent);
    SetTag();
}

void PlayButton::OnLeagueEnded() {
    buttonText->SetText("Level {0}", Player().level);
    SetTag();
}

void PlayButton::SetTag() {
    using enum LevelDifficulty;
    // While _isTutorial is set, EASY keeps both hard tags off and the button green, whatever the
    // level data says.
    const LevelDifficulty difficulty = _isTutorial ? EASY : LevelData::CurrentDifficulty();
    tutorialTag->SetActive(_isTutorial);
    hardTag->SetActive(difficulty == HARD);
    extrahardTag->SetActive(difficulty == EXTRAHARD);
    button->SetPalette(difficulty == HARD ? Kit::kRed : difficulty == EXTRAHARD ? Kit::kPurple : Kit::kGreen);
    // A value without a name in the enum is only logged; by now the button is drawn green with no
    // hard tag.
    if (EnumName(difficulty).empty()) {
        Log::Error("Unexpected level difficulty tag here! : {0} ", static_cast<int>(difficulty));
    }
}

bool PlayButton::CheckSelectBoosterActive() {
    return BoosterData::PreGameBoosters.IsAnyUnlocked();
}

bool PlayButton::CheckPlayDataConsumed() {
    // The label shows roundCurrent, but the lookup for a round goes by roundCumulative. In level
    // play both use the same number.
    return !LevelData::CheckLevelInfoExist(
        PlayModeManager::IsRound() ? Player().leagueProgression.roundCumulative : Player().level);
}

void PlayButton::OnLevelButtonClicked() {
    if (_isTutorial) return SceneLoadingManager::Instance()->FadeToLevel(kGameTutorialScene.index);
    // Past the last level there is no record to play, and no connection would bring one.
    if (!LevelData::currentLevelInfo && !LevelData::HasPlayedEveryLevel()) return OnLevelNull();
    if (CheckPlayDataConsumed()) return UIManager::Instance()->Open(*noLevelPopup);
    // Unlimited life lets the player in even with a count of 0.
    if (Player().life > 0 || TimeMechanic::IsInfiniteLife()) return OnValidPlay();
    OnLivesConsumed();
}

void PlayButton::OnValidPlay() {
    // Without an unlocked booster, or without a default panel to fall back on, the game starts
    // straight away.
    if (!_isSelectBooster || !defaultSelectBooster) {
        return SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);
    }
    // The panel is made on the first click that needs it and kept; later clicks only show it
    // again.
    if (!_currentSelectBooster) {
        const auto match = std::ranges::find(selectBoosters, LevelData::CurrentDifficulty(),
                                             &SelectBoosterContent::difficulty);
        // A difficulty with no entry in selectBoosters gets the default panel.
        _currentSelectBooster = UIManager::Instance()->InstantiatePopup(
            match != selectBoosters.end() ? match->panel : defaultSelectBooster);
    }
    _currentSelectBooster->SetActive(true);
}

void PlayButton::OnLevelNull() {
    const bool isLevel = PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level;
    GenericFlyingText::Instance()->Animate(
        fmt::format(WarningTextBank::PlayConnectionWarning, isLevel ? "levels" : "rounds"));
}

void PlayButton::OnLivesConsumed() {
    // The popup is optional: if it is not set, the click leaves only the warning in the log.
    if (noLifePopup) UIManager::Instance()->Open(*noLifePopup);
    Log::Warning("Player has no lives. Life Count: {0}", Player().life);
}

}  // namespace Systems
