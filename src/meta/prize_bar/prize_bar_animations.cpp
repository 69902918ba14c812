/*
 * Flies a due prize to the middle of the screen, waits for the tap, sends the prize to its counter
 * and brings the next one back to the bar. PrizeBar starts the first flight and is asked to claim
 * during the switch; the same prize object is used for each step. A blocker is held from the tap
 * on, until the next prize rests in the middle or EndFlights lets it go.
 */
#include "meta/prize_bar/prize_bar_animations.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "economy/flights/coin_animator.h"
#include "economy/flights/reward_flights.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/prize_bar/prize_bar.h"
#include "meta/start/fly_ins.h"

namespace Systems {
namespace {

constexpr int kCoinFlightMs = 1200;
constexpr int kFlightMs = 450;
constexpr int kNextPrizeMs = 1000;
constexpr float kOvershoot = 1.1f;
constexpr float kVolume = 0.4f;

}  // namespace

Task<> PrizeBarAnimations::AnimatePrizeToCenter() {
    panelButton->SetInteractable(false);
    panel->SetActive(true);
    panelTextTransform->SetLocalScale(0);
    // The prize leaves the bar for the panel, so it is drawn on the panel's canvas;
    // AnimateSwitchPrize puts it back in its holder.
    prize->SetParent(*panel);
    SoundManager::PlaySound("whoosh", kVolume);

    co_await Follow(PathAnimationUtils::GetPathArray(pathTransforms), centerScale);
    // With the default values the prize swells from 2.8 to 3.22 and settles back.
    co_await Tweens::Scale(prize, centerScale * (1 + punchPower), punchDuration);
    prizeParticle->SetActive(true);
    SoundManager::PlaySound("sparkle", kVolume);
    co_await Tweens::Scale(prize, centerScale, punchDuration);

    SetBlocking(false);
    Tweens::Scale(panelTextTransform, 1, scaleDuration);
    // The button comes on last, so a tap can't begin the switch while the prize is still moving.
    panelButton->SetInteractable(true);
}

Task<> PrizeBarAnimations::AnimateSwitchPrize() {
    const Ref<PrizeBar> bar = PrizeBar::Instance();
    SetBlocking(true);
    prize->SetParent(*prizeHolder);
    prizeParticle->SetActive(false);
    panel->SetActive(false);
    // A second tap during the switch would claim another step.
    panelButton->SetInteractable(false);

    // This goes before ClaimReward, which changes both the coins and the current step that the
    // flight is built from. With 100 coins and a prize of 50, the counter runs from 100 to 150.
    const int flightMs = SendPrizeToCounter();
    bar->ClaimReward();
    co_await Delay(flightMs);
    // After the last step there is no next prize to show, so UpdatePrizeBar settles the bar and
    // releases the blocker.
    if (bar->CheckConsumed()) co_return bar->UpdatePrizeBar();

    bar->ResetPrizeBar();
    bar->SetPrizeBarReward();
    co_await Delay(kNextPrizeMs);
    prize->SetLocalScale(0);
    SoundManager::PlaySound("reward_appear", kVolume);
    co_await Tweens::Scale(prize, centerScale * kOvershoot, scaleDuration);
    co_await Tweens::Scale(prize, centerScale, punchDuration);
    AnimatePrizeToBar();
}

// Gives the milliseconds that the flight takes.
int PrizeBarAnimations::SendPrizeToCounter() {
    const RewardInfo reward = PrizeOf(PrizeBar::Instance()->CurrentProgressionRewarderItem());
    if (reward.type == "coin") {
        CoinAnimator::Instance()->Animate(*prize, Player().coin, Player().coin + reward.amount);
        return kCoinFlightMs;
    }
    if (reward.type == "life" || EqualsIgnoreCase(reward.type, "infinitelife")) {
        LifeAnimator::Instance()->AnimateClone(*prize);
    } else {
        PlayButtonRewardAnimator::Instance()->AnimateClone(*prize);
    }
    // Clones make the flight, so the original is shrunk out of sight until the next prize appears.
    prize->SetLocalScale(0);
    return kFlightMs;
}

Task<> PrizeBarAnimations::AnimatePrizeToBar() {
    std::vector<Vec3> barPath = PathAnimationUtils::GetPathArray(pathTransforms);
    std::ranges::reverse(barPath);
    co_await Follow(barPath, 1);
    // When this fill is done, PrizeBar::UpdatePrizeBar runs again and starts the next due prize or
    // ends the flights.
    PrizeBar::Instance()->fillUpdater->StartCustomFill(0);
}

// The prize stands at the path's first point already.
Tween PrizeBarAnimations::Follow(std::vector<Vec3> path, float scale) {
    // The path needs at least one point, since erasing from an empty vector is undefined. Scaling
    // and moving take equally long, so awaiting the returned tween covers both.
    path.erase(path.begin());
    Tweens::Scale(prize, scale, pathDuration);
    return Tweens::Path(prize, std::move(path), pathDuration).Easing(pathEase);
}

void PrizeBarAnimations::EndFlights() {
    // UpdatePrizeBar calls this whenever the bar settles, so without a held blocker it does
    // nothing.
    if (!_isBlocking) return;
    SetBlocking(false);
    // Coins that were not a step's first reward had no flight to count them in.
    MenuInterfaceUpdater::Instance()->CoinSetup();
}

void PrizeBarAnimations::SetBlocking(bool isBlocking) {
    _isBlocking = isBlocking;
    // Assigning an empty hold drops the one kept here, which frees the screen.
    _blocking = isBlocking ? UIManager::HoldBlocker() : BlockerHold();
}

}  // namespace Systems
