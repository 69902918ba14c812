/*
 * Fills the panels from the current state of their chest, and ties a sound to an event of the
 * chest's rig.
 */
#include "meta/chests/chest_panels.h"

#include "meta/chests/chests.h"

namespace Systems {

void LevelChestPanel::OnEnable() {
    ChestPanel::OnEnable();
    txtDesc->SetText(DESCRIPTION_TEXT, LevelChest::Instance()->CurrentProgressionRewarderItem().threshold);
}

void StarChestPanel::Awake() {
    ChestPanel::Awake();
    StarChest::Instance()->ShowProgress(*imgProgress, *txtProgress);
}

ChestSoundManager::ChestSoundManager(Rig& animationSkel, std::string spineEventName, AudioClip sound,
                                     float volume) {
    // Captures by value, because the handler runs long after the constructor's parameters are
    // gone.
    animationSkel.onEvent.Subscribe(*this, [=](const std::string& name) {
        if (name == spineEventName) SoundManager::PlaySound(sound, volume);
    });
}

}  // namespace Systems
