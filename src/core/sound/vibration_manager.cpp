/*
 * Sends haptic patterns to the device while the static _isOn flag allows it. The flag starts true,
 * takes the recorded value once a menu or tutorial scene is first active, and is written back on
 * every toggle.
 */
#include "core/sound/vibration_manager.h"

#include "core/record/data_manager.h"
#include "core/scenes/scene_ids.h"
#include "engine/base/enum_names.h"
#include "platform/device/device.h"

namespace Systems {

void VibrationManager::TriggerTapticByType(TapticType type) {
    // The two enumerations list the patterns in the same order.
    if (_isOn && !EnumName(type).empty()) Device::Vibrate(static_cast<HapticPattern>(type));
}

void VibrationManager::TriggerTapticByName(std::string_view type) {
    for (const TapticType each : EnumValues<TapticType>()) {
        // "default" therefore triggers handheld, while the text "handheld" matches nothing.
        if (type == (each == TapticType::handheld ? "default" : EnumName(each))) TriggerTapticByType(each);
    }
}

bool VibrationManager::VibrationCheck() {
    return DataManager::LoadFromPlayerState(PlayerDataType::vibration) != 0;
}

void VibrationManager::ToggleVibration() {
    _isOn = !_isOn;
    DataManager::SaveToPlayerState(PlayerDataType::vibration, _isOn ? 1 : 0);
}

void VibrationManager::Awake() {
    Scenes::OnActiveSceneChanged.Subscribe(*this, [] {
        const bool isFirstScene = kMenuScene.IsCurrent() || kNewGameTutorialScene.IsCurrent();
        // The scene test comes first, so other scenes leave _isInitialized untouched and later
        // menu visits don't reload the switch.
        if (isFirstScene && !std::exchange(_isInitialized, true)) DecideVibration();
    });
}

}  // namespace Systems
