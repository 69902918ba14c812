// The flights of a prize: from the bar to the middle of the screen, on to its counter when the player taps,
// and the next one's flight back to the bar.
#pragma once

#include "core/common/singleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/held_blocker.h"

namespace Systems {

class PrizeBarAnimations : public MonoSingleton<PrizeBarAnimations> {
public:
    Ref<Object> prize;
    Ref<Object> prizeHolder;                  // Its home on the bar.
    std::vector<Ref<Object>> pathTransforms;  // From there to the middle.
    Ref<Object> prizeParticle;
    Ref<Object> panel;
    Ref<Button> panelButton;
    Ref<Object> panelTextTransform;
    Ease pathEase = Ease::InOutSine;
    float centerScale = 2.8f;
    float punchPower = 0.15f;
    float pathDuration = 0.55f;
    float scaleDuration = 0.25f;
    float punchDuration = 0.12f;

    Task<> AnimatePrizeToCenter();
    Task<> AnimateSwitchPrize();  // The player's tap.
    void EndFlights();            // No more prizes are due: gives the screen back.

private:
    int SendPrizeToCounter();
    Task<> AnimatePrizeToBar();
    Tween Follow(std::vector<Vec3> path, float scale);
    void SetBlocking(bool isBlocking);

    bool _isBlocking = false;
    BlockerHold _blocking;
};

}  // namespace Systems
