/*
 * Stops time and presents one bar booster by name, with its holder, texts and button. A press on
 * that button ends the tutorial, destroys the popup and clicks the booster's button in the bar,
 * for some boosters after a delay. The offer for an advert appears once one is loaded.
 */
#include "boosters/tutorials/boosters/bottom_bar_booster_popup.h"

#include "boosters/bar/booster_bar.h"
#include "boosters/catalogue/booster_data.h"
#include "boosters/tutorials/boosters/booster_tutorial_manager.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "economy/adverts/ad_manager.h"
#include "engine/base/log.h"

namespace Systems {
namespace {

// Takes the name by value, because the popup and its handler may be gone when the delay ends. The
// bar is only referred to and must outlive the wait.
Task<> PressLater(BoosterBar& bar, std::string boosterName, int delayMs) {
    if (delayMs > 0) co_await Delay(delayMs);
    bar.GetBoosterButton(boosterName)->Click();
}

}  // namespace

void BottomBarBoosterPopup::Awake() {
    AdManager::OnRewardedAdLoaded.Subscribe(*this, [this] { rewardedBooster->SetActive(true); });
}

void BottomBarBoosterPopup::Start() {
    UIManager::StopTime();
}

void BottomBarBoosterPopup::UnlockTutorialBooster(const std::string& boosterName) {
    // Covers an advert that was loaded before Awake subscribed; the event covers a later one.
    if (AdManager::RewardedAdLoaded) rewardedBooster->SetActive(true);
    bombCounter->SetNumber(Player().bomb);
    hintCounter->SetNumber(Player().hint);
    magnetCounter->SetNumber(Player().magnet);
    timeBoosterCounter->SetNumber(Player().timeBooster);
    Log::Info("Tutorial booster is: {}", boosterName);

    // Captures by reference, as it is used only within this call. The click handler inside runs
    // later and so keeps its own copies of the name and delay.
    const auto present = [&](Object& holder, Button& button, const char* header, const char* info,
                             int delayMs) {
        holder.SetActive(true);
        tutorialBoosterText->SetText(header);
        tutorialInfoText->SetText(info);
        button.onClick.Subscribe(*this, [this, boosterName, delayMs] {
            BoosterTutorialManager::DisableTutorial();
            Destroy(object);
            PressLater(*BoosterBar::Instance(), boosterName, delayMs);
        });
    };
    if (boosterName == BoosterData::MagnetKey) {
        present(*magnetHolder, *magnetButton, "MAGNET BOOSTER", "collects a Target Object!", 0);
    } else if (boosterName == BoosterData::TimeBoosterKey) {
        present(*timeBoosterHolder, *timeBoosterButton, "TIME BOOSTER", "gives you extra time!", 100);
    } else if (boosterName == BoosterData::BombKey) {
        present(*bombHolder, *bombButton, "BOMB BOOSTER", "explodes all objects near it!", 500);
    } else {
        Log::Warning("Couldn't find {}", boosterName);
    }
}

}  // namespace Systems
