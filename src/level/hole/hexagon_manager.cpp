/*
 * Takes an object from the trigger, or from a direct DetectObject call, through Pull's flight to
 * Land, which acts on its tag: goal objects bring coins and change the cards, collectables are
 * collected, and an unwanted toy is thrown back. Objects are admitted only while the level runs,
 * but those in flight still land, and what they set off waits in _landedWhileStopped until the
 * level runs again. HoleAnimator also reads detectedObjCount, to keep its covers open.
 */
#include "level/hole/hexagon_manager.h"

#include "boosters/in_game/in_game_booster_manager.h"
#include "core/sound/vibration_manager.h"
#include "economy/adverts/ad_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/currencies/level_currencies.h"
#include "engine/base/log.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/hud/level_timer_ui.h"
#include "level/objects/collectable_object.h"
#include "level/state/game_manager.h"
#include "meta/prize_bar/seasonal_object_manager.h"

namespace Systems {
namespace {

bool IsRunning() {
    return GameManager::state == GameState::Run;
}

bool IsTimeOver() {
    return LevelTimerUI::Instance()->timer->TimeValue() <= 0;
}

}  // namespace

void HexagonManager::Awake() {
    hexagonCollider->OnTriggerEnter.Subscribe(*this, &HexagonManager::OnTriggerEnter);
    GameManager::OnGameStateChanged.Subscribe(*this, &HexagonManager::OnGameStateChanged);
}

void HexagonManager::Start() {
    setupCeiling->SetActive(true);
    // Static, so a count left by an earlier level would otherwise carry over into this one.
    detectedObjCount = 0;
    _interstitialMoveCount = AdManager::CheckInterstitialAdEventMidGame();
    hexagonCollider->isTrigger = false;
    Log::Info("Is there any inter in this level: {}", _interstitialMoveCount ? "True" : "False");
}

void HexagonManager::OnTriggerEnter(Ref<Collider> other) {
    auto* item = other->object.Get<CollectableObject>();
    if (!IsRunning() || !item || item->isDetected) return;
    // Stops a second entry from starting another flight. ThrowObject clears the mark some time
    // after a refusal.
    item->isDetected = true;
    DetectObject(item->object);
}

void HexagonManager::OnGameStateChanged(GameState state) {
    if (state != GameState::Run) return;
    // The list is emptied before the replay. If an entry stops the level again, the later ones go
    // into the fresh list and not into the one being walked.
    for (const Landed& landed : std::exchange(_landedWhileStopped, {})) GetObjectAction(landed);
}

void HexagonManager::DetectObject(Object& obj) {
    if (!IsRunning()) return;
    const Task<> flight = Pull(obj);
    if (obj.tag == Role::kValidActive) UpdateDetectedObjectCount(flight);
    ShowInterstitialAdMidGame(_interstitialCounter);
}

Task<> HexagonManager::Pull(Ref<Object> obj) {
    co_await FlyToMouth(*obj);
    if (obj && obj->IsActive()) Land(*obj);
}

// With the clock at 0 and two goal objects in flight, the first landing takes the count from 2 to
// 1 and returns; the second takes it to 0 and may declare the loss. Pull has run Land by the time
// the flight settles, so the cards are changed before the loss is decided.
Task<> HexagonManager::UpdateDetectedObjectCount(Task<> flight) {
    ++detectedObjCount;
    co_await flight.Settled();
    if (--detectedObjCount > 0 || !IsTimeOver()) co_return;
    // A pause at just this moment must not leave the level running with no clock.
    co_await Until([] { return GameManager::state != GameState::Pause; });
    if (IsRunning() && detectedObjCount == 0 && IsTimeOver()) GameManager::UpdateGameState(GameState::Lose);
}

void HexagonManager::Land(Object& obj) {
    GetObjectAction({obj.tag, obj.name});
    if (obj.tag == Role::kInvalid || obj.tag == Role::kValid || obj.tag == Role::kEventObject) {
        auto* collectable = obj.Get<ICollectable>();
        if (!collectable) return void(ThrowObject(obj));
        ObjectPuff(0);
        OnObjectAccepted(obj);
        return collectable->Collect();
    }
    if (obj.tag == Role::kValidActive) {
        OnValidActiveObjDetected(obj.name);
        ObjectPuff(0);
        ++_interstitialCounter;
    }
    OnObjectAccepted(obj);
    VibrationManager::TriggerTapticByType(TapticType::light);
}

void HexagonManager::GetObjectAction(const Landed& landed) {
    if (!IsRunning()) return _landedWhileStopped.push_back(landed);
    if (landed.tag == Role::kBooster) InGameBoosterManager::Instance()->SelectBooster(landed.name);
    if (landed.tag == Role::kGem) GemManager::OnGemDetected();
    if (landed.tag == Role::kSeasonalObject) SeasonalObjectManager::Instance()->OnSeasonalObjectDetected();
}

void HexagonManager::OnValidActiveObjDetected(const std::string& objName) {
    GetCoins();
    LevelGoalCardOrganizer::Instance()->ModifyCards(objName);
    PlayGoalSound();
}

void HexagonManager::GetCoins() {
    CoinManager::EarnCollectCoin(ComboPointsBooster::Multiplier);
}

// The counter goes up at landings, while this is asked as a flight starts: with a planned count of
// 5, the advert comes when an object is detected after exactly five goal objects have landed. An
// empty _interstitialMoveCount equals no counter, so such a level shows none.
void HexagonManager::ShowInterstitialAdMidGame(int counter) {
    if (_isInterstitialShown || _interstitialMoveCount != counter || RemoveAdsManager::IsRemoveAdsPurchased())
        return;
    // More objects can be detected while the counter stands at the same number; this keeps the
    // advert to one a level.
    _isInterstitialShown = true;
    AdManager::Instance()->ShowInterAdsWithType(AdPlacementType::MID);
}

}  // namespace Systems
