/*
 * Each gauge subtracts the frame time from its seconds left and shows the rest as a share: 3.75 of
 * 5 seconds fills 0.75. When empty, BarTimer swaps its buttons and RadialBarTimer hides itself;
 * the latter drains only while the level runs.
 */
#include "level/hud/countdown_bars.h"

#include "economy/adverts/ad_manager.h"
#include "engine/async/time.h"
#include "level/state/game_manager.h"

namespace Systems {

void BarTimer::OnEnable() {
    if (AdManager::RewardedAdLoaded) Reset();
}

void BarTimer::Reset() {
    firstTime = time;
    nextButton->SetActive(false);
    prevButton->SetActive(true);
}

void BarTimer::Update() {
    if (AdWatched) return ChangeFillAmount(1);
    if (firstTime > 0) {
        firstTime -= Time::DeltaTime();
        ChangeFillAmount(firstTime / time);
    } else {
        firstTime = 0;
        SwitchButtons();
    }
}

void BarTimer::SwitchButtons() const {
    // Update calls this every frame once the time is up, so one object in both roles would be
    // switched off and on each time.
    if (prevButton.Get() == nextButton.Get()) return;
    prevButton->SetActive(false);
    nextButton->SetActive(true);
}

void RadialBarTimer::Start() {
    object.SetActive(false);
    if (isDefaultMaxValue) maxValue = 0;
}

void RadialBarTimer::Update() {
    if (currentValue <= 0) {
        object.SetActive(false);
    } else if (GameManager::state == GameState::Run) {
        currentValue -= Time::DeltaTime();
    }
    fill->fillAmount = Normalise();
}

}  // namespace Systems
