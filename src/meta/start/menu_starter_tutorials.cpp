/*
 * Decides which feature tutorial is due, shows it and closes it again. CheckTutorial takes the
 * first type in enum order that is both unseen and reached, EnableTutorialPopupByType shows it and
 * clears its flag in the record, and DisableTutorialByType hands control back to the start
 * sequence.
 */
#include "meta/start/menu_starter_tutorials.h"

#include "boosters/tutorials/menu/menu_tutorial.h"
#include "core/record/player_data_state.h"
#include "engine/base/enum_names.h"
#include "engine/object/clone.h"
#include "level/records/play_mode_manager.h"
#include "meta/start/menu_starter_manager.h"

namespace Systems {
namespace {

using enum MenuStarterTutorialType;

// The table is indexed by the enum's value, so both must keep the same order: CoinReserves is 2
// and finds the third flag. None has no entry, and at() would throw for it. The reference lets the
// caller clear the flag.
bool& IsUnseen(MenuStarterTutorialType type) {
    static constexpr std::array kFlags{
        &PlayerDataState::showMetaTasksTutorial,        &PlayerDataState::showGemChallengeTutorial,
        &PlayerDataState::showCoinReservesTutorial,     &PlayerDataState::showDailyChallengeTutorial,
        &PlayerDataState::showSeasonalTreasureTutorial, &PlayerDataState::showSeasonalPassTutorial,
        &PlayerDataState::showBalloonRaceTutorial,      &PlayerDataState::showIslandQuestTutorial};
    return Player().*kFlags.at(static_cast<size_t>(type));
}

}  // namespace

void MenuEventItem::Relink(const CloneMap& map) {
    map.Relink(eventTransform, eventObject, eventTutorial, eventButton);
}

MenuStarterTutorialType MenuStarterTutorialManager::CheckTutorial() const {
    for (const MenuStarterTutorialType type : EnumValues<MenuStarterTutorialType>()) {
        // None is ruled out first, since IsUnseen cannot look it up.
        if (type != None && IsUnseen(type) && IsReached(type)) return type;
    }
    return None;
}

bool MenuStarterTutorialManager::IsReached(MenuStarterTutorialType type) const {
    const PlayerDataState& player = Player();
    if (type == Meta) {
        return player.level > 1 && player.completedTaskCount <= 0 && player.star >= 1 &&
               PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level;
    }
    if (type == Collection) return player.gem >= 1 && player.collection == 1;
    const auto gate = unlockers.find(type);
    // A type without an unlocker is never reached.
    return gate != unlockers.end() && gate->second->isUnlocked;
}

void MenuStarterTutorialPopups::EnableTutorialPopupByType(MenuStarterTutorialType type) {
    if (type == None) return;
    if (type == Meta && metaTutorialManager) metaTutorialManager->SetActive(true);
    // Indexing adds a null entry for a type without a button, which is then skipped.
    if (const Ref<MenuEventItem> item = events[type]) MenuTutorial::Instance()->ActivateClone(*item);
    // From here on CheckTutorial passes over this type.
    IsUnseen(type) = false;
}

void MenuStarterTutorialPopups::DisableTutorialByType(MenuStarterTutorialType type) {
    if (type == Meta) metaTutorialManager->SetActive(false);
    if (type == Collection || type == CoinReserves || type == DailyChallenge) {
        if (const Ref<Object> tutorial = events.at(type)->eventTutorial) tutorial->SetActive(false);
    }
    if (tutorialPanel) tutorialPanel->SetActive(false);
    // After a tutorial from the sequence the one question is spent, so the popup step is entered
    // but shows nothing.
    MenuStarterManager::Instance()->UpdateMenuStarterState(MenuStarterState::Popup);
}

}  // namespace Systems
