/*
 * Opens the tutorial of a pre-level booster the first time its key is checked. CheckTutorial finds
 * the booster by key, uses up the player's flag for it, writes the count from the player state
 * into the matching text and shows the popup with that tutorial. The hand at the end pulses by
 * itself and shares no state with this.
 */
#include "boosters/tutorials/menu/menu_tutorial_controller.h"

#include "boosters/catalogue/booster_data.h"
#include "boosters/tutorials/scripted/tutorial_widgets.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"

namespace Systems {

void MenuTutorialController::CheckTutorial(std::string_view key) {
    const auto showOnce = [&](bool& isUnseen, Object& tutorial) {
        // Reads and clears the flag in one step: the first check finds true and goes on, later
        // ones find false and stop here.
        if (!std::exchange(isUnseen, false)) return;
        TutorialBoosterCountSetup(key)->SetNumber(
            DataManager::LoadFromPlayerState(DataParser::StringToPlayerDataType(key)));
        selectBoosterTutorialPop->SetActive(true);
        tutorial.SetActive(true);
    };
    if (key == BoosterData::MushroomKey) showOnce(Player().showMushroomBoosterTutorial, *mushroomTutorial);
    if (key == BoosterData::LightningKey) showOnce(Player().showLightningBoosterTutorial, *lightningTutorial);
    if (key == BoosterData::FreezeKey) showOnce(Player().showFreezeTimeBoosterTutorial, *freezeTimeTutorial);
}

// Any other key gives null. CheckTutorial asks only after matching one of these three keys, so it
// uses the result without a check.
Text* MenuTutorialController::TutorialBoosterCountSetup(std::string_view myKey) const {
    if (myKey == BoosterData::MushroomKey) return mushroomCount;
    if (myKey == BoosterData::LightningKey) return lightningCount;
    if (myKey == BoosterData::FreezeKey) return freezeTimeCount;
    return nullptr;
}

void SelectBoosterTutorialHand::Update() {
    // Dividing by length and multiplying by it again keeps the pace at scalingSpeed whatever the
    // length: at speed 0.1 and length 0.2 the phase gains 0.5 a second, and 0.2 times that is 0.1.
    // As a divisor, length must not be 0.
    object.SetLocalScale(targetScale + length * PingPong(Time::Now() * scalingSpeed / length));
}

}  // namespace Systems
