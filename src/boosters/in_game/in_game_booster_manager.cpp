/*
 * Translates the name of a booster object into an activation and an analytics report for the
 * current level. A name that matches no branch does nothing and reports nothing.
 */
#include "boosters/in_game/in_game_booster_manager.h"

#include "boosters/catalogue/booster_data.h"
#include "core/common/game_constants.h"
#include "level/records/level_data.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

// Fewer than the eight strikes of a lightning booster chosen before the level.
constexpr int kStrikesOfAnObject = 3;

void Report(const char* boosterType) {
    AnalyticsManager::UseInGameBooster(LevelData::CurrentLevel, boosterType);
}

}  // namespace

void InGameBoosterManager::SelectBooster(std::string_view boosterName) {
    if (boosterName == ComboPointsName) {
        comboPointsBooster->Activate();
        Report(GameConstants::boosterType_comboPointsBooster);
    } else if (boosterName == BoosterData::FreezeKey) {
        freezeTimeBooster->Activate();
        Report(GameConstants::boosterType_freezeTimeBooster);
    } else if (boosterName == BoosterData::MushroomKey) {
        mushroomBooster->Activate();
        Report(GameConstants::boosterType_mushroomBooster);
    } else if (boosterName == BoosterData::LightningKey) {
        lightningBooster->Activate(kStrikesOfAnObject);
        Report(GameConstants::boosterType_lightningBooster);
    }
}

void InGameBoosterManager::Adorn(Object& toy, const Template& effect) {
    // The inverse scale cancels the toy's own: on a toy scaled to 2 the effect gets 0.5. Just x is
    // read, so the toy must be scaled evenly, and x must not be 0.
    Instantiate(effect, toy).SetLocalScale(1 / toy.LocalScale().x);
}

}  // namespace Systems
