/*
 * Counts the seasonal objects caught in a level, plays an effect for each and shows a counter from
 * the first one on. Register starts the count and loads the season's particle and sound,
 * OnSeasonalObjectDetected raises it, and SaveSeasonalObjects adds it to the player's record. A
 * win drops the two assets but not the count, so it can still be saved afterwards.
 */
#include "meta/prize_bar/seasonal_object_manager.h"

#include "core/common/extensions.h"
#include "core/record/player_data_state.h"
#include "core/record/record_ranges.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "level/hole/hexagon_manager.h"
#include "level/state/game_manager.h"
#include "meta/prize_bar/prize_bar.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

template <class T>
void Load(Owner& owner, std::string address, const char* kind, AssetHandle<T>& handle) {
    // The result is written through a reference, so the handle must live as long as the owner.
    // After a failed load the handle is left as it was, and catching an object goes on without
    // that effect if it is empty.
    Addressables::Load<T>(std::move(address)).Then(owner, [kind, &handle](const Task<AssetHandle<T>>& load) {
        if (load.IsFaulted() || load.IsCancelled())
            return Log::Warning("Seasonal Object {} load failed!", kind);
        handle = load.Result();
        Log::Info("Seasonal Object {} load is successful!", kind);
    });
}

}  // namespace

std::string SeasonalObjectManager::SeasonalObjectType() {
    return PrizeBar::GetCurrentPrizeBarInfo().seasonalObjectData.image;
}

Sprite SeasonalObjectManager::SeasonalObjectIcon() {
    return PrizeBar::SeasonSprite(SeasonalObjectType());
}

// A lost level keeps its content, because the player may buy a continue.
void SeasonalObjectManager::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, [this](GameState state) {
        if (state == GameState::Win) Unregister();
    });
}

void SeasonalObjectManager::Register() {
    // exchange sets the flag and gives the old one, so further calls neither reset the count nor
    // load again until Unregister.
    if (std::exchange(_isRegistered, true)) return;
    _seasonalObjectValue = 0;
    counterImage->sprite = SeasonalObjectIcon();
    const SeasonalObjectInfo season = PrizeBar::GetCurrentPrizeBarInfo().seasonalObjectData;
    // AddSeasonTemplates registers the explosions under this same suffix, so the two must match.
    Load(*this, season.particle + "Explosion", "particle", _particleExplosion);
    Load(*this, season.sound, "audio", _particleSound);
}

void SeasonalObjectManager::Unregister() {
    _isRegistered = false;
    _particleExplosion = nullptr;
    _particleSound = nullptr;
}

void SeasonalObjectManager::OnSeasonalObjectDetected() {
    if (_particleExplosion) Instantiate(*_particleExplosion, *HexagonManager::Instance()->ParticleHolder);
    if (_particleSound) SoundManager::PlaySound(*_particleSound, particleSoundLevel);
    if (++_seasonalObjectValue == 1) ShowCounter();
    counterText->SetNumber(_seasonalObjectValue);
}

void SeasonalObjectManager::ShowCounter() const {
    constexpr float kGrowSeconds = 0.5f;
    // Asked while the counter is still off, or it would count itself.
    if (TransformExtensions::GetActiveChildCount(*counter->Parent()) == 0) counter->SetAsLastSibling();
    counter->SetLocalScale(0);
    counter->SetActive(true);
    Tweens::Scale(counter, 1, kGrowSeconds);
}

// Each call adds the whole count again, so call it once per level. With 12 on record and 5 caught,
// the record becomes 17, while analytics and the caller get the 5.
int SeasonalObjectManager::SaveSeasonalObjects() const {
    Player().collectedSeasonalObject =
        RecordRanges::SaturatingAdd(Player().collectedSeasonalObject, _seasonalObjectValue, {});
    AnalyticsManager::GainResource("seasonalObject", _seasonalObjectValue, "levelEnd", "collect");
    return _seasonalObjectValue;
}

}  // namespace Systems
