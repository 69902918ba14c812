/*
 * Switches the offer between two states kept in the player's record: Arm makes it ready to take,
 * and a running timer blocks it. Check picks the state on enabling, on return to the app and after
 * a collection, and the timer's end calls Arm.
 */
#include "economy/shop/free_coin_ui_manager.h"

#include "core/record/player_data_state.h"
#include "economy/store/iap_manager.h"

namespace Systems {

void FreeCoinUIManager::Awake() {
    const auto showTime = [this] { text->SetText(timer->FullHourTimeString()); };
    timer->TimerStarted.Subscribe(*this, showTime);
    timer->TimeChanged.Subscribe(*this, showTime);
    timer->TimerEnded.Subscribe(*this, &FreeCoinUIManager::Arm);
    IAPManager::FreeCoinCollected.Subscribe(*this, &FreeCoinUIManager::Check);
}

void FreeCoinUIManager::Check() {
    // A time in the future means that the clock was set back. The wait is never longer than one period.
    const DateTime now = Clock::UtcNow();
    const DateTime takenAt = std::min(DateTime::Parse(Player().freeCoinUpdateTime).value_or(now), now);
    // Coins taken 20 hours ago leave 4 hours. A time that does not parse counts as now, which
    // gives the full day.
    const double remaining = kOfferPeriod - (now - takenAt).TotalSeconds();
    if (remaining <= 0 || !Player().isFreeCoinPurchased) return Arm();

    // Storing the limited time lets the next Check go on with this countdown instead of starting
    // it afresh.
    Player().freeCoinUpdateTime = takenAt.ToString();
    button->SetInteractable(false);
    timer->ShowLetters().DisplayFullHourTime().SetTime(remaining).StartTimer();
}

void FreeCoinUIManager::Arm() {
    timer->StopTimer();
    Player().isFreeCoinPurchased = false;
    Player().freeCoinUpdateTime = Clock::UtcNow().ToString();
    text->SetText("FREE");
    button->SetInteractable(true);
}

}  // namespace Systems
