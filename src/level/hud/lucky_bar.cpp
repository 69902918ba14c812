/*
 * Sweeps the needle by the clock, shows the multiplier under it, and on StopArrow freezes the
 * needle and passes that multiplier to RewardManager.
 */
#include "level/hud/lucky_bar.h"

#include "economy/adverts/reward_manager.h"
#include "engine/async/time.h"
#include "engine/ui/button.h"

namespace Systems {

// Folds the bar about its middle, since the bands mirror each other: 0.8 lies 0.2 from its end,
// beyond the first band's 1/7, and gives 3.
int Arrow::SelectMultiplier(float position) {
    constexpr auto multipArr = LuckyBarController::multipliers;
    constexpr float multipWidth = 1.0f / multipArr.size();
    const float fromEnd = std::min(position, 1 - position);
    for (size_t i = 0; i <= multipArr.size() / 2; ++i) {
        if (fromEnd <= multipWidth * float(i + 1)) return multipArr[i];
    }
    return 1;
}

void Arrow::Start() {
    init_x = arrow->LocalPosition().x;
    isStop = false;
}

void Arrow::Update() {
    if (isStop) return;
    // A triangle wave: with a tour of 1 second, 0.25 s gives 0.25, and 1.5 s gives 0.5 on the way
    // back.
    arrowTimer = 1 - std::abs(std::fmod(float(Time::Now()) / arrowTourTime, 2.0f) - 1);
    rewardedButtonText->SetText("x{}", SelectMultiplier(arrowTimer));
    Vec3 position = arrow->LocalPosition();
    position.x = Lerp(init_x, -init_x, arrowTimer);
    arrow->SetLocalPosition(position);
}

void Arrow::StopArrow() {
    isStop = true;
    RewardManager::LuckyBarButton(SelectMultiplier(arrowTimer));
    rewardedButtonText->object.GetInParents<Button>()->SetInteractable(false);
}

}  // namespace Systems
