/*
 * Plays the small effects that go with coins and gems at the end of a level: coins hopping into a
 * chest, a gem landing on its counter, a target that swells, and the change to the pre-level
 * screen. The effects are independent components, and those that scale a lasting object return it
 * to a size stored beforehand.
 */
#include "economy/flights/level_coin_effects.h"

#include "core/record/player_data_state.h"
#include "economy/currencies/level_currencies.h"
#include "engine/async/wait.h"
#include "engine/object/screen.h"
#include "engine/tween/tweens.h"
#include "meta/animation/animations_ui.h"

namespace Systems {
namespace {

constexpr float kChestSwell = 0.1f;
constexpr float kMostChestSwell = 4.0f / 3;
constexpr float kChestSeconds = 0.1f;
constexpr float kCoinHop = 0.2f * kWorldUnit;
constexpr float kGemHop = 2 * kWorldUnit;
constexpr Vec3 kGemPunch{0.2f, 0.2f, 0};
constexpr float kGemPunchSeconds = 0.2f;
constexpr Vec3 kCentreTextPlace{340, 100, 0};
constexpr float kCentreTextSeconds = 1.2f;
constexpr int kSkipAfterMs = 5000;

}  // namespace

void LevelEndCoinController::SpawnCoin() {
    if (StopObjectPulling) return;
    // Coins in quick succession add to the current size, so a cap is needed: a chest resting at 1
    // swells to 1.1 and on, but not past 1.33.
    const Vec3 swollen = glm::min(levelChest->LocalScale() + kChestSwell, _chestScale * kMostChestSwell);
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(levelChest, swollen, kChestSeconds))
        .Append(Tweens::Scale(levelChest, _chestScale, kChestSeconds));

    Object& coin = *floatingCoinPool->GetPooledObject(0);
    // A reused coin may still be in its last jump, which would pull against the new one.
    Tweens::Kill(coin);
    coin.SetPosition(spawnTransform->Position());
    Tweens::Jump(coin, targetTransform->Position(), kCoinHop, 1, coinArriveTime).OnComplete([&coin] {
        coin.SetActive(false);
    });
}

Task<> LevelEndGemController::SpawnGem() {
    const Ref<Object> gem = Instantiate(objectGem, *spawnTransform);
    co_await Tweens::Jump(gem, targetTransform->Position(), kGemHop, 1, coinArriveTime);
    // Raised on landing, before the punch, so listeners react at the moment of contact.
    IncrementGemText();
    co_await Tweens::PunchScale(gem, kGemPunch, kGemPunchSeconds);
    Destroy(gem);
}

Task<> TargetObjectAnimator::PlayAnimation() {
    co_await Tweens::Scale(object, _scale * punchPower, punchDuration);
    if (isParticleActive) pool->GetPooledObject(particleIndex);
    // Not awaited, so the task ends at the top of the swell while the object is still settling.
    Tweens::Scale(object, _scale, punchDuration);
}

Task<> AnimationsPreSceneCoins::AnimateToPreScene() {
    confetti->Stop();
    // The coins are already in the record: with 500 there and 40 on display, the bar starts at 460
    // and counts back up to 500.
    const int before = std::max(0, Player().coin - CoinManager::displayedCoin);
    barText->SetNumber(before);
    centreText->object.SetParent(object);
    centreText->object.SetAsFirstSibling();
    // Moved in before the children are switched off, so the bar is hidden with them.
    luckyBar->SetParent(*coinClaimContent);
    for (Object* child : std::vector(coinClaimContent->Children())) child->SetActive(false);
    preSceneContent->SetActive(true);
    AnimationsUI::PopupContentAnimation(*preSceneContent);
    // Runs beside the wait below. At the default times it needs 1.2 + 1 = 2.2 seconds, well within
    // the 5 before the skip button is pressed.
    Transfer(before, Player().coin);

    co_await Delay(kSkipAfterMs);
    if (skipButton) skipButton->Click();
}

Task<> AnimationsPreSceneCoins::Transfer(int from, int to) {
    co_await Tweens::LocalMove(centreText->object, kCentreTextPlace, kCentreTextSeconds);
    coinShower->Play();
    co_await Tweens::Count(*this, from, to, coinIncreaseTime, [this](int coins) {
        barText->SetNumber(coins);
    }).Easing(Ease::Linear);
    coinShower->Stop();
}

}  // namespace Systems
