/*
 * Runs the combo: each ComboAction plays a clip, raises the multiplier up to its cap and refills
 * the ring, which Update drains while the game runs. An empty ring resets the combo and raises
 * OnComboEnd. The counters are static, so Awake resets them for a new scene.
 */
#include "level/state/combo.h"

#include "boosters/in_game/in_game_boosters.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "kit/effects.h"
#include "level/arena/arena_metrics.h"
#include "level/state/game_manager.h"

namespace Systems {

void Combo::Reset() {
    comboSoundIndex = 0;
    comboMultiplier = 1;
    fillAmount = FILL_MIN;
    consumeRate = CalculateConsumeRate();
    multiplierText->SetText("");
    meter->SetActive(false);
}

void Combo::Update() {
    if (!meter->IsActiveSelf()) return;
    if (GameManager::state == GameState::Run) fillAmount += Time::DeltaTime() * consumeRate;
    radialFill->fillAmount = 1 - fillAmount / FILL_MIN;
    if (fillAmount < FILL_MIN) return;
    // Precedes the event, so handlers already find the multiplier back at 1.
    Reset();
    OnComboEnd();
}

void Combo::UpdateFillText() {
    fillAmount = FILL_MAX;
    radialFill->fillAmount = 1;
    multiplierText->SetText("x{0}", comboMultiplier * ComboPointsBooster::Multiplier);
    meter->SetActive(true);
    Tweens::PunchScale(meter, 0.25f, 0.3f);
}

void Combo::GetNextCombo() {
    const int clipCount = static_cast<int>(comboClips.size());
    // With 10 clips, index 9 steps to 10 and falls back to 9, or to 7 for an arpeggio of 3, which
    // then cycles through 7, 8 and 9.
    if (++comboSoundIndex >= clipCount) comboSoundIndex = clipCount - (doArpeggio ? arpeggioCount : 1);
    // Tested before the increment: going from 9 to 10 leaves it 0, and the next combo sets it to
    // 1.
    overLimit = comboMultiplier == COMBO_MAX_MULTIPLIER;
    if (!overLimit) {
        ++comboMultiplier;
        // Compounds with the default values from 36 degrees a second to 39.6, then 43.56, so the
        // ring empties sooner after each raise.
        consumeRate *= consumeRateIncreaseRate;
    }
    UpdateFillText();
}

void Combo::ComboAction() {
    SoundManager::PlaySound(comboClips.at(comboSoundIndex), comboSoundLevel);
    GetNextCombo();
}

void AddCombo(Object& screen) {
    constexpr int kClipCount = 10;
    auto& combo =
        Kit::Group(screen, Place::Bottom({275, Arena::kHoleHeight - 24}, {170, 170}), "Combo").Add<Combo>();
    for (int i = 1; i <= kClipCount; ++i) combo.comboClips.emplace_back(fmt::format("combo_{}", i));

    Object& meter = Kit::Group(combo, Place::Fill(), "Meter");
    combo.meter = meter;
    Kit::Glow(meter, Place::Fill(-50));
    Kit::Shape(meter, Place::Fill(), "ui/disc", Kit::kNavy.edge);
    combo.radialFill = Kit::Shape(meter, Place::Fill(8), "ui/disc", Kit::kGold.top);
    combo.radialFill->fill = Image::Fill::Clockwise;
    Kit::Shape(meter, Place::Fill(28), "ui/disc", Kit::kNavy.bottom);
    combo.multiplierText = Kit::Label(meter, Place::Fill(32), "", Kit::kHeadingSize, Kit::kGolden);
}

}  // namespace Systems
