// The HUD's level label, and the marks on its sound switches where it has any.
#pragma once

#include "core/common/systems.h"
#include "engine/text/text.h"

namespace Systems {

class GameInterfaceUpdater : public Component {
public:
    Ref<Text> levelText;
    // Each has a child "Inactive".
    Ref<Object> effects;
    Ref<Object> music;
    Ref<Object> vibration;

    void AudioSetup() const;
    void VibrationSetup() const;

private:
    void Start() override;
};

}  // namespace Systems
