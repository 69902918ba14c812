/*
 * Shows a popup on a level that introduces a booster object, with time stopped until a button is
 * pressed. GetTutorials looks for an entry that matches the player's level, and the popup made
 * from it stops time in its own Start. Closing goes through LetLevelStart, which clears the flag,
 * restarts time, raises the event for the late objects and sets up the pre-level boosters.
 */
#include "boosters/tutorials/boosters/booster_tutorial_manager.h"

#include "boosters/in_game/booster_initer.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "level/spawner/level_manager.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

void LetLevelStart() {
    BoosterTutorialManager::DisableTutorial();
    BoosterIniter::Instance()->InitPreBoosters();
    UIManager::ClickFeedback();
}

}  // namespace

void BoosterTutorialManager::Awake() {
    IsTutorialEnabled = false;
    // A win sets the flag that a showing clears, so level 11 tried again after a loss starts
    // without a second popup.
    GameManager::OnGameStateChanged.Subscribe(*this, [](GameState state) {
        if (state == GameState::Win) Player().showInGameBoosterTutorial = true;
    });
}

// Whatever woke after the game manager hears from this that the level runs.
void BoosterTutorialManager::Start() {
    UIManager::StartTime();
}

void BoosterTutorialManager::GetTutorials() {
    if (GameManager::GameType == GameType::Default) BoosterObjectTutorial();
}

void BoosterTutorialManager::BoosterObjectTutorial() {
    // The level must match exactly: with entries for 11 and 13, level 12 finds none.
    const auto due = std::ranges::find(boosterTutorialDatas, Player().level, &BoosterTutorialData::boosterTH);
    if (!Player().showInGameBoosterTutorial || due == boosterTutorialDatas.end()) return;
    IsTutorialEnabled = true;
    Player().showInGameBoosterTutorial = false;
    InstantiateBoosterTutorial(*due);
}

void BoosterTutorialManager::InstantiateBoosterTutorial(const BoosterTutorialData& data) {
    Instantiate<BoosterTutorialPrefab>(boosterTutorialObject, *instantiateFolder)
        .TutorialBoosterPopupValues(data);
}

void BoosterTutorialManager::DisableTutorial() {
    IsTutorialEnabled = false;
    UIManager::StartTime();
    LevelManager::OnObjectGeneratedAfterTutorial();
}

void BoosterTutorialPrefab::TutorialBoosterPopupValues(const BoosterTutorialData& data) {
    labelText->SetText(" {} ", data.boosterDisplayName);
    infoText->SetText(data.boosterInfoText);
    Instantiate(data.boosterObject, *objectFolder).SetLocalPosition({0, -0.05f, 0});
}

void BoosterTutorialPrefab::Start() {
    UIManager::StopTime();
    for (Button* button : popupButtons) {
        button->onClick.Subscribe(*this, [this] {
            LetLevelStart();
            Destroy(object);
        });
    }
}

void LevelCardPopupPrefab::Start() {
    UIManager::StopTime();
    indexText->SetNumber(LevelManager::GetCardAmount());
    buttonClose->onClick.Subscribe(*this, LetLevelStart);
}

}  // namespace Systems
