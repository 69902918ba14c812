/*
 * Carries out the four boosters, which share ShowAtHole for the effect that greets an activation.
 * Mushroom and combo do their work within Activate, lightning spreads its strikes over a
 * coroutine, and the freeze counts down in Update until it calls Deactivate.
 */
#include "boosters/in_game/in_game_boosters.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "level/hole/hexagon_manager.h"
#include "level/spawner/level_manager.h"
#include "level/state/combo.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr Color kFrozenDigits{0.6f, 1, 1, 100 / 255.0f};

void ShowAtHole(const Template& effect) {
    Instantiate(effect, *HexagonManager::Instance()->ParticleHolder);
}

}  // namespace

void MushroomBooster::Activate() {
    ShowAtHole(mushroomAcceptParticle);
    SoundManager::PlaySound("collect", 0.3f);
    ObjectList toys = LevelManager::GetValidActiveObjects();
    // Toys that have already grown, or are already detected, are left out, so no toy is enlarged
    // twice. If none remains, the effect and sound at the hole have still played.
    std::erase_if(toys, [](const Object* toy) {
        const auto* item = toy->Get<CollectableObject>();
        return item->isMushroomScaled || item->isDetected;
    });
    if (toys.empty()) return;

    Object& toy = *Random.Pick(toys);
    Instantiate(mushroomObjectParticle, Scenes::Current(), toy.Position());
    // With addToScale at 0.9, a toy of scale 1 grows to 1.9. OutBack swings a little past that
    // size before settling.
    Tweens::Scale(toy, toy.LocalScale() * (1 + addToScale), kGrowSeconds).Easing(Ease::OutBack);
    toy.Get<CollectableObject>()->isMushroomScaled = true;
}

Task<> LightningBooster::Activate(int amount) {
    ShowAtHole(lightningAcceptParticle);
    for (int strike = 0; strike < amount; ++strike) {
        // The wait precedes the first strike too: at 250 ms, eight strikes take about 2 s and
        // three take 0.75 s.
        co_await Delay(lightningDelayMS);
        // Chosen after the wait, so the pick reflects the heap as it is now. When no toy is left,
        // the remaining strikes are dropped.
        Object* toy = LevelManager::GetRandomInValidObject();
        if (!toy) co_return;
        Instantiate(afterLightningStrikeParticle, Scenes::Current(), toy->Position());
        Instantiate(lightningStrikeParticle, Scenes::Current(), toy->Position());
        toy->SetActive(false);
        Destroy(toy);
    }
}

void FreezeTimeBooster::Activate() {
    _isTimeFrozen = true;
    _currentValue = freezeDuration;
    gameTimeText->color = kFrozenDigits;
    freezeTimeParticle->Play();
    ShowAtHole(freezeAcceptParticle);
    ShowTimeLeft();
}

void FreezeTimeBooster::Deactivate() {
    _isTimeFrozen = false;
    _currentValue = 0;
    gameTimeText->color = kWhite;
    freezeTimeParticle->Stop();
    ShowTimeLeft();
}

void FreezeTimeBooster::Update() {
    if (!_isTimeFrozen) return;
    // A win ends the freeze at once, whatever time is left.
    if (_currentValue <= 0 || GameManager::state == GameState::Win) return Deactivate();
    // Outside running play the remaining time stands still, so a pause does not use up the freeze.
    if (GameManager::state == GameState::Run) _currentValue -= Time::DeltaTime();
    ShowTimeLeft();
}

void FreezeTimeBooster::ShowTimeLeft() {
    // One fraction drives both the bar and the frost's opacity: with 3 of 12 seconds left, both
    // are 0.25.
    fill->fillAmount = icePanel->color.a = Normalise();
    icePanel->SetEnabled(_isTimeFrozen);
}

void ComboPointsBooster::Awake() {
    // Multiplier is static and outlives the scene, so a value left from an earlier level is reset
    // here.
    Deactivate();
    Combo::OnComboEnd.Subscribe(*this, &ComboPointsBooster::Deactivate);
}

void ComboPointsBooster::Activate() {
    hexagonParticle->SetActive(true);
    ShowAtHole(acceptParticle);
    // Activations within one combo add up: two of them give 3. The combo's end goes straight back
    // to 1.
    ++Multiplier;
    Combo::Instance()->UpdateFillText();
}

void ComboPointsBooster::Deactivate() {
    hexagonParticle->SetActive(false);
    Multiplier = 1;
}

}  // namespace Systems
