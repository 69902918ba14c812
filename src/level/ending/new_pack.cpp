/*
 * Shows the toys that belong to a won level, each turning in its own slot. Awake picks them while
 * that level is still the player's current one. Activate brings in the frame and then the toys,
 * while OfferToContinue runs beside it and lets the button appear later.
 */
#include "level/ending/new_pack.h"

#include "core/record/player_data_state.h"
#include "core/scenes/scene_loading_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/async/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "level/objects/collectable_object.h"
#include "level/records/play_mode_manager.h"

namespace Systems {

void NewPackSlot::SpawnObject(const Template& toy) {
    auto& item = Instantiate<CollectableObject>(toy, object);
    // The toy is just for show here; as a moving body it could fall or be pushed out of its slot.
    item.rb->isKinematic = true;
    item.objectCollider->SetEnabled(false);
    item.SetEnabled(false);  // Or it would keep to the arena.
    object.SetLocalScale(0);
    Tweens::Scale(object, objectScale * item.displaySize, scaleDuration).Easing(Ease::OutBack);
}

void NewPackSlot::Update() {
    const float turn = glm::radians(rotationSpeed * Time::DeltaTime());
    object.SetLocalRotation(object.LocalRotation() * glm::angleAxis(turn, Vec3(0, 1, 0)));
}

bool NewPack::CheckNewPack(int level) {
    return !PlayModeManager::IsRound() && NewPackDict.contains(level);
}

void NewPack::Awake() {
    headerTransform->SetActive(false);
    frameTransform->SetLocalScale(0);
    continueButton->object.SetLocalScale(0);
    // The check comes first, since [] would add an empty entry for a level without a pack.
    if (CheckNewPack(Player().level)) GetObjects(NewPackDict[Player().level]);
}

void NewPack::GetObjects(const std::vector<std::string>& names) {
    const auto& bank = CollectableObjectBank::Instance()->GetCollectableObjectDict();
    for (const std::string& name : names) {
        // Unknown names are skipped without using up a slot, and _objects never outgrows slots,
        // which lets PlaceObjects use one index for both.
        if (bank.contains(name) && _objects.size() < slots.size()) _objects.push_back(bank.at(name));
    }
}

Task<> NewPack::Activate() {
    objBG->SetActive(true);
    OfferToContinue();
    for (const auto& leaving : transitionTransforms) Tweens::Scale(leaving, 0, scaleDuration);
    co_await Seconds(scaleDuration);
    headerTransform->SetActive(true);
    Tweens::Scale(frameTransform, 1, scaleDuration).Easing(Ease::OutBack);
    co_await Delay(250);
    PlaceObjects();
    SoundManager::PlaySound("pack_transition", 0.5f);
}

void NewPack::PlaceObjects() {
    for (size_t i = 0; i < _objects.size(); ++i) {
        // Set before the cell is shown, so the slot already has its toy when it becomes active.
        slots[i]->myObj = _objects[i];
        slots[i]->object.Parent()->SetActive(true);
    }
}

Task<> NewPack::OfferToContinue() {
    co_await Delay(1750);
    continueButton->onClick.Subscribe(*this,
                                      [] { SceneLoadingManager::Instance()->FadeToLevel(kMenuScene.index); });
    Tweens::Scale(continueButton->object, 1, scaleDuration).Easing(Ease::OutBack);
}

}  // namespace Systems
