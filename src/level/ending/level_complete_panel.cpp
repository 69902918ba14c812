/*
 * Fills in the rewards and the time when the panel wakes, then counts the coins up each time it is
 * enabled. The count has two legs when the difficulty paid a bonus: first the coins picked up,
 * then the bonus on top. The amounts come from the coin, gem and season managers, and nothing is
 * credited here.
 */
#include "level/ending/level_complete_panel.h"

#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "economy/currencies/level_currencies.h"
#include "economy/rewards/booster_view.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "level/ending/level_end_handler.h"
#include "level/hud/level_timer_ui.h"
#include "meta/prize_bar/seasonal_object_manager.h"

namespace Systems {
namespace {

// As long as the default gainCoinDuration, so the bonus appears when the first count ends. Change
// the two together.
constexpr float kExtraCoinWaitDuration = 0.7f;
constexpr float kExtraCoinPunchDuration = 1;
constexpr float kExtraCoinPunchValue = 0.2f;
constexpr float kExtraCoinMoveDuration = 0.5f;
constexpr float kExtraCoinAfterAnimationDuration = 0.4f;

Tween Punch(const Text& text) {
    return Tweens::PunchScale(text.object, kExtraCoinPunchValue, kExtraCoinPunchDuration, 2, 1);
}

}  // namespace

void LevelCompletePanel::Awake() {
    LevelPanel::Awake();
    if (const auto season = SeasonalObjectManager::Instance()) {
        AddView(SeasonalObjectManager::SeasonalObjectType(), season->SeasonalObjectValue());
    }
    AddView("gem", GemManager::CollectedGems());
    SetTotalTime();
    viewsContentParent->Parent()->SetActive(!viewsContentParent->Children().empty());
}

void LevelCompletePanel::AddView(std::string_view type, int amount) {
    if (amount > 0 && RewardIcon(type))
        AddBoosterView(*viewsContentParent, Place::Sized(140, 140), std::string(type), amount);
}

void LevelCompletePanel::SetTotalTime() {
    const int seconds = int(LevelTimerUI::Instance()->timer->TimeValue());
    // 125.9 seconds are cut to 125 and shown as 2:05.
    txtTotalTime->SetText("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

void LevelCompletePanel::OnEnable() {
    LevelPanel::OnEnable();
    SetGainTotalCoin();
}

void LevelCompletePanel::OnDisable() {
    LevelPanel::OnDisable();
    _counterTween.Kill();
}

Routine LevelCompletePanel::SetGainTotalCoin() {
    const int bonus = CoinManager::difficultyCoin;
    // The saved total already holds the bonus. With 60 saved and a bonus of 20, the figure runs
    // from 0 to 40, then from 40 to 60.
    const int pickedUp = CoinManager::savedTotalCoin - bonus;
    SetTotalCoin(0, pickedUp);
    if (bonus == 0) co_return;
    co_await Seconds(kExtraCoinWaitDuration);

    txtExtraGainCoin->SetText("+{}", bonus);
    Tweens::Fade(txtExtraGainCoin, 1, 0.1f);
    SoundManager::PlaySound("reward_appear", 0.4f);
    co_await Punch(*txtExtraGainCoin);
    Tweens::Move(txtExtraGainCoin->object, txtGainCoin->object.Position(), kExtraCoinMoveDuration)
        .Easing(Ease::InOutElastic);
    // Shorter than the 0.5 seconds of the flight, so the total starts to rise 0.1 seconds before
    // the bonus lands.
    co_await Seconds(kExtraCoinAfterAnimationDuration);

    Punch(*txtGainCoin);
    SetTotalCoin(pickedUp, pickedUp + bonus);
    extraGainCoinParticle->SetActive(true);
    Tweens::Fade(txtExtraGainCoin, 0, 0.5f);
}

void LevelCompletePanel::SetTotalCoin(int currentCoin, int totalCoin) {
    txtGainCoin->SetNumber(currentCoin);
    SoundManager::PlaySound("coin_spray", 0.3f);
    _counterTween = Tweens::Count(*this, currentCoin, totalCoin, gainCoinDuration, [this](int coins) {
        txtGainCoin->SetNumber(coins);
        if (doVibrateGainCoin) VibrationManager::TriggerTapticByType(TapticType::light);
    });
}

void LevelCompletePanel::ContinueGame() {
    // False means that the new pack is opening, so the panel gets out of its way. On the way to
    // the menu it stays up during the fade.
    if (!LevelEndHandler::Instance()->AfterCoinClaim()) DeActivate();
}

}  // namespace Systems
