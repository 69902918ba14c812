// The shop's free coins: ready to be taken, or counting down to the next time.
#pragma once

#include "core/timer/timer.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Systems {

class FreeCoinUIManager : public Component {
public:
    static constexpr double kOfferPeriod = Timer::DAY_IN_SECONDS;

    Ref<Timer> timer;
    Ref<Text> text;
    Ref<Button> button;

    void Awake() override;
    void OnEnable() override { Check(); }
    void OnApplicationPause(bool paused) override {
        if (!paused) Check();
    }

private:
    void Check();
    void Arm();
};

}  // namespace Systems
