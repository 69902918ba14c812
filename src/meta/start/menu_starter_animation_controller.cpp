/*
 * Walks through the groups in order, shows each fly-in whose type has a pending amount, and waits
 * between them and after each group. The amounts in MenuStarterAnimationData are used up on the
 * way, so a reward flies only once. A seasonal object suspends the walk until ResumeAfterPrizeBar
 * is called.
 */
#include "meta/start/menu_starter_animation_controller.h"

#include "core/record/player_data_state.h"
#include "engine/base/build.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "meta/prize_bar/prize_bar.h"

namespace Systems {
namespace {

bool HasNowhereToGo(AnimationType type) {
    return type == AnimationType::SeasonalObject &&
           (!PrizeBar::AcceptsObjects() || Player().collectedSeasonalObject <= 0);
}

}  // namespace

Task<> MenuStarterAnimationController::PlayStarterAnimations(float animationDelay) {
    co_await Delay(SecondsToMS(animationDelay));
    for (const AnimationGroup& group : animationGroups) {
        // Stays 0 when nothing in the group plays, so an empty group adds no wait.
        float animationDuration = 0;
        for (const Ref<AnimatedObject>& flyIn : group.animationGroup) {
            const AnimationType type = flyIn->animationType;
            int& amount = MenuStarterAnimationData::animationDict[type];
            // Nobody need wait for a reward that flies to a hidden button.
            if (HasNowhereToGo(type) || !flyIn->object.Parent()->IsActive()) amount = 0;
            if (amount < 1) continue;

            animationDuration = group.duration;
            flyIn->object.SetActive(true);
            // Cleared only after the object is shown, because the event fly-in reads the amount at
            // the start of its Play.
            amount = 0;
            if (type == AnimationType::SeasonalObject) {
                // ResumeAfterPrizeBar has to come after this line, which would overwrite an
                // earlier call.
                _isWaitingForPrizeBar = true;
                co_await Until([this] { return !_isWaitingForPrizeBar; });
            }
            co_await Delay(SecondsToMS(group.inGroupDelay));
        }
        Log::Info("WAITING FOR ANIMATION TO END: {}", animationDuration);
        co_await Delay(SecondsToMS(animationDuration));
    }
}

void MenuStarterAnimationController::ResumeAfterPrizeBar() {
    _isWaitingForPrizeBar = false;
}

void MenuStarterAnimationController::Update() {
    if (!areDeveloperAidsOn || !leagueAnimation) return;
    if (Input::WasKeyPressed(Key::A)) leagueAnimation->SetActive(true);
    if (Input::WasKeyPressed(Key::D)) leagueAnimation->SetActive(false);
}

}  // namespace Systems
