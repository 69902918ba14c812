// The device's haptic patterns, behind the player's vibration switch.
#pragma once

#include <string_view>

#include "core/common/singleton.h"

namespace Systems {

enum class TapticType { warning, failure, success, light, medium, heavy, handheld, vibrate, selection };

class VibrationManager : public MonoSingleton<VibrationManager> {
public:
    static void TriggerTapticByType(TapticType type);
    static void TriggerTapticByName(std::string_view type);  // The name of handheld is "default".

    static bool VibrationCheck();  // What the record says.
    static void ToggleVibration();
    static void DecideVibration() { _isOn = VibrationCheck(); }

    void Awake() override;

private:
    static inline bool _isOn = true;
    static inline bool _isInitialized = false;
};

}  // namespace Systems
