/*
 * Charges a ring and then offers an advert for the booster whose icon is showing. Awake shuffles
 * the icons of the unlocked boosters once, and _counter walks round that list. Each round goes
 * from BeginCharging through Update to ActivateCurrentRewardedBooster, and a click asks for the
 * advert and starts the next round. RewardItemEffect animates the icon on offer.
 */
#include "level/hud/radial_bar_booster.h"

#include <numbers>

#include "boosters/catalogue/booster_data.h"
#include "economy/adverts/ad_manager.h"
#include "economy/adverts/reward_manager.h"
#include "engine/async/time.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr float kMinScale = 0.9f;
constexpr float kMaxScale = 1.1f;
constexpr float kSwellSeconds = 2;
constexpr Color kRestingTint = Color::Hex(0x9A9A9A);

// Expects the key in lower case, as SetButton makes it; a key that matches none of these requests
// nothing.
void RequestAdvertFor(const std::string& booster) {
    if (booster == "hint") RewardManager::HintButton(1);
    if (booster == "timebooster") RewardManager::TimeBoosterButton(1);
    if (booster == "magnet") RewardManager::MagnetButton(1);
    if (booster == "bomb") RewardManager::BombButton(1);
}

}  // namespace

void RewardItemEffect::StartBreathing() {
    image->color = kWhite;
    t = 0;
    isBreathing = true;
}

void RewardItemEffect::StopBreathing() {
    image->color = kRestingTint;
    isBreathing = false;
    object.SetLocalScale(1);
}

void RewardItemEffect::Update() {
    // Outside Run t stands still, so the swell goes on from the same size after a pause.
    if (!isBreathing || GameManager::state != GameState::Run) return;
    t += Time::DeltaTime();
    // Clipping the negative half of the sine leaves a rest between swells: the scale peaks at 1.1
    // after 1 second, is back at 0.9 after 2, and stays there until 4.
    const float swell = std::max(0.0f, std::sin(t / kSwellSeconds * std::numbers::pi_v<float>));
    object.SetLocalScale(Lerp(kMinScale, kMaxScale, swell));
}

void RadialBarBooster::Awake() {
    GameManager::OnGameStateChanged.Subscribe(
        *this, [this](GameState state) { rewardedBoosterButton->SetInteractable(state == GameState::Run); });
    boosterList = GenerateRandomOrder();
    // The other methods index the list without a test of their own, so an empty one must never
    // start charging.
    if (boosterList.empty()) object.SetActive(false);
}

std::vector<Ref<Object>> RadialBarBooster::GenerateRandomOrder() const {
    std::vector<Ref<Object>> icons;
    const std::vector<std::string> unlocked = BoosterData::GetUnlockedBoosters();
    for (const std::string& key : unlocked) {
        // An unlocked booster without an icon of that name is left out of the rotation.
        if (Object* icon = rewardHolder->Find(key)) icons.push_back(icon);
    }
    Random.Shuffle(icons);
    return icons;
}

void RadialBarBooster::OnEnable() {
    if (!boosterList.empty()) BeginCharging();
}

void RadialBarBooster::BeginCharging() {
    currentValue = 0;
    // Drops the last offer's handler, so that a click while the ring is charging requests nothing.
    rewardedBoosterButton->onClick.Unsubscribe(*this);
    boosterList[_counter]->SetActive(true);
    glowImage->SetActive(false);
}

void RadialBarBooster::Update() {
    if (GameManager::state != GameState::Run || currentValue == maxValue) return;
    // Without a loaded advert the charge keeps its value, so 30 seconds is the shortest wait.
    if (AdManager::RewardedAdLoaded) currentValue += Time::DeltaTime();
    if (currentValue >= maxValue) {
        // Clamped to the exact maximum, which the equality test above relies on to activate the
        // offer just once.
        currentValue = maxValue;
        ActivateCurrentRewardedBooster();
    }
    fill->fillAmount = Normalise();
}

void RadialBarBooster::ActivateCurrentRewardedBooster() {
    boosterList[_counter]->Get<RewardItemEffect>()->StartBreathing();
    glowImage->SetActive(true);
    SetButton(*boosterList[_counter]);
}

void RadialBarBooster::SetButton(const Object& booster) {
    rewardedBoosterButton->onClick.Subscribe(*this, [this, key = ToLower(booster.name)] {
        RequestAdvertFor(key);
        NextBooster();
    });
}

void RadialBarBooster::NextBooster() {
    // The old icon has to be put to rest and hidden before _counter moves on. The counter wraps:
    // with three boosters it runs 0, 1, 2, 0.
    boosterList[_counter]->Get<RewardItemEffect>()->StopBreathing();
    boosterList[_counter]->SetActive(false);
    _counter = (_counter + 1) % boosterList.size();
    BeginCharging();
}

}  // namespace Systems
