// Flashes a text red while the timer on the same object is nearly out.
#pragma once

#include "core/timer/timer.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace Systems {

class FlashingTimerText : public Component {
public:
    static constexpr float FlashDuration = 0.2f;
    static constexpr float FlashInterval = 0.3f;

    Ref<Text> flashingText;
    float timeLimit = 30;

    void Start() override;

private:
    void StartFlashing();
    void StopFlashing();

    Tween _flashingSequence;
};

}  // namespace Systems
