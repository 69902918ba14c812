/*
 * Runs the pre-level boosters from a table, kChain, whose order is the order of play.
 * InitPreBoosters starts PlayChain, which waits for running play before each booster and then for
 * its animation to finish. The animation calls back into Apply, where stock is charged, the effect
 * starts and the choice is cleared. After the last one the held objects are let in.
 */
#include "boosters/in_game/booster_initer.h"

#include "boosters/choice/select_booster_panel.h"
#include "boosters/in_game/in_game_booster_manager.h"
#include "boosters/in_game/init_booster_animation_manager.h"
#include "boosters/tutorials/boosters/booster_tutorial_manager.h"
#include "boosters/unlimited/time_mechanic.h"
#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "level/spawner/level_manager.h"
#include "level/state/game_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

using Animations = InitBoosterAnimationManager;

constexpr int kStrikesAtStart = 8;

struct PreBooster {
    // A reference to the panel's own flag, so clearing it in Apply clears the player's choice
    // itself, even through a const PreBooster.
    bool& isSelected;
    UnlimitedPeriod unlimited;
    PlayerDataType stock;
    const char* reportName;
    Task<> (Animations::*animate)(Animations::Action);
    void (*takeEffect)(InGameBoosterManager&);
    float releaseDelay;  // Of the held objects, when this is the last to play.

    // Read when the booster's turn comes, not when the chain starts, so an unlimited period that
    // ends during an earlier animation no longer counts.
    bool TakesPart() const { return isSelected || unlimited.IsRunning(); }
};

constexpr PreBooster kChain[] = {
    {SelectBoosterPanel::IsMushroomSelected, TimeMechanic::kMushroom, PlayerDataType::mushroomBooster,
     GameConstants::boosterType_mushroomBooster, &Animations::ActivateMushroom,
     [](InGameBoosterManager& boosters) { boosters.mushroomBooster->Activate(); }, 0.5f},
    {SelectBoosterPanel::IsLightningSelected, TimeMechanic::kLightning, PlayerDataType::lightningBooster,
     GameConstants::boosterType_lightningBooster, &Animations::ActivateLightning,
     [](InGameBoosterManager& boosters) { boosters.lightningBooster->Activate(kStrikesAtStart); }, 1},
    {SelectBoosterPanel::IsFreezerSelected, TimeMechanic::kFreezeTime, PlayerDataType::freezeTimeBooster,
     GameConstants::boosterType_freezeTimeBooster, &Animations::ActivateFreezeTime,
     [](InGameBoosterManager& boosters) { boosters.freezeTimeBooster->Activate(); }, 0.25f},
};

void Apply(const PreBooster& booster) {
    const int stock = DataManager::LoadFromPlayerState(booster.stock);
    // Stock is charged for a chosen booster outside an unlimited period. A stock of 3 becomes 2;
    // with the period running it stays 3. At 0 nothing is written, so the stock cannot go negative
    // here, yet the effect still takes place.
    if (booster.isSelected && !booster.unlimited.IsRunning() && stock > 0) {
        DataManager::SaveToPlayerState(booster.stock, stock - 1);
    }
    booster.takeEffect(*InGameBoosterManager::Instance());
    AnalyticsManager::SelectPreGameBooster(Player().level, booster.reportName);
    // Cleared last, so that the choice is not played again by a later level's chain.
    booster.isSelected = false;
}

}  // namespace

bool BoosterIniter::IsAnySelected() {
    // Answers from the live flags, which Apply clears one by one, so the result can turn false
    // while the chain is playing.
    return std::ranges::any_of(kChain, [](const PreBooster& booster) { return booster.isSelected; });
}

bool BoosterIniter::IsAnyInfinite() {
    return std::ranges::any_of(kChain,
                               [](const PreBooster& booster) { return booster.unlimited.IsRunning(); });
}

void BoosterIniter::InitPreBoosters() {
    // The order of the two tests matters: a call made during a tutorial stops at the first and
    // leaves _hasStarted false, so a later call can still start the chain.
    if (!BoosterTutorialManager::IsTutorialEnabled && !std::exchange(_hasStarted, true)) PlayChain();
}

Task<> BoosterIniter::PlayChain() {
    float releaseDelay = 0;
    for (const PreBooster& booster : kChain) {
        if (!booster.TakesPart()) continue;
        // An animation ends by resuming play, which it must not do behind the pause panel.
        co_await Until([] { return GameManager::state == GameState::Run; });
        // The callback may hold the booster by reference because kChain lives as long as the
        // program.
        co_await (*Animations::Instance().*booster.animate)([&booster] { Apply(booster); });
        // The last booster to play decides. Mushroom then lightning gives 1 s, all three give 0.25
        // s, and none leaves 0.
        releaseDelay = booster.releaseDelay;
    }
    co_await Seconds(releaseDelay);
    CheckObjectGeneration();
}

// Also when no booster played: an unlimited period may have ended since the objects were held back.
void BoosterIniter::CheckObjectGeneration() {
    if (LevelManager::Instance()->WasHeldForBoosters()) LevelManager::OnObjectGeneratedAfterBooster();
}

}  // namespace Systems
