/*
 * Each of the three animations puts the reward at its first anchor with a scale of 0, grows it to
 * full size, pauses, and hands over to PlayPathAnimation for the flight and the arrival. They
 * differ in what else happens around the growth. A caller's task ends once the reward has landed
 * and been hidden, without waiting for the punch of the icon.
 */
#include "economy/sequence/reward_path_animations.h"

#include "engine/async/wait.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr int kPauseMs = 250;
constexpr float kHalfTurnsInFlight = 3;

void SetupPathAnimation(const FloatingRewardReference& data) {
    // The path needs at least one anchor, as front() is undefined for an empty vector.
    data.reward->SetPosition(data.path.front()->Position());
    data.reward->SetLocalScale(0);
    data.reward->SetActive(true);
}

void ShowTrail(Object& reward) {
    if (!reward.Children().empty()) reward.Children().front()->SetActive(true);
}

}  // namespace

Task<> RewardPathAnimations::PlayPathAnimation(FloatingRewardReference data) {
    std::vector<Vec3> points;
    for (const Ref<Object>& anchor : data.path) points.push_back(anchor->Position());
    co_await Tweens::Path(data.reward, points, pathTime).Easing(Ease::InSine);
    // This ends the star's spin, which loops forever.
    Tweens::Kill(*data.reward);
    data.reward->SetActive(false);
    Tweens::PunchScale(data.targetTransform, punchPower, punchTime);
    data.particle->SetActive(true);
}

Task<> RewardPathAnimations::PlayDefaultPathAnimation(FloatingRewardReference data) {
    SetupPathAnimation(data);
    co_await Tweens::Scale(data.reward, 1, appearTime).Easing(Ease::Flash);
    co_await Delay(kPauseMs);
    co_await PlayPathAnimation(data);
}

Task<> RewardPathAnimations::PlayStarAnimation(FloatingRewardReference data) {
    SetupPathAnimation(data);
    co_await Tweens::Scale(data.reward, 1, appearTime).Easing(Ease::Flash);
    ShowTrail(*data.reward);
    co_await Tweens::PunchScale(data.reward, -punchPower, punchTime);
    co_await Delay(kPauseMs);
    // A half turn takes 0.7 / 3, about 0.23 s, with the default pathTime, so three fit into the
    // flight.
    Tweens::Spin(data.reward, {0, 0, -180}, pathTime / kHalfTurnsInFlight).Loops(kForever, Loop::Incremental);
    co_await PlayPathAnimation(data);
}

Task<> RewardPathAnimations::PlaySeasonalObjectAnimation(FloatingRewardReference data,
                                                         Ref<Object> appearPanel, Ref<Object> prizeBar) {
    SetupPathAnimation(data);
    // The bar must go back to this parent before the panel is hidden, or it would vanish with the
    // panel.
    const Ref<Object> home = prizeBar->Parent();
    prizeBar->SetActive(true);
    prizeBar->SetParent(*appearPanel);
    appearPanel->SetActive(true);
    co_await Tweens::Scale(data.reward, 1, appearTime);
    co_await Delay(kPauseMs);
    prizeBar->SetParent(*home);
    appearPanel->SetActive(false);
    ShowTrail(*data.reward);
    co_await PlayPathAnimation(data);
}

}  // namespace Systems
