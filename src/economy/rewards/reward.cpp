/*
 * Makes the template for one chest reward and floats it once it stands. GetReward turns away keys
 * that get no template; for the rest, RewardLayout nests a picture in a floating object in a
 * holder and puts the Reward component on the floating one.
 */
#include "economy/rewards/reward.h"

#include "economy/rewards/booster_view.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Systems {
namespace {

constexpr float kFloatHeight = 100;
constexpr float kFloatSeconds = 2;
constexpr float kSize = 250;

Reward::RewardType DestinationOf(const std::string& key) {
    if (key == "coin") return Reward::RewardType::Coin;
    return key == "infinitelife" ? Reward::RewardType::Life : Reward::RewardType::Booster;
}

void BurstLayout(Object& root) {
    Kit::StarBurst(root, Place::Sized(kSize, kSize));
}

void RewardLayout(Object& holder, const RewardInfo& info) {
    holder.SetPlace(Place::Sized(kSize, kSize));
    // The float moves this middle object, so the picture inside can be moved on its own and the
    // holder keeps its place in the row.
    Object& floating = Kit::Group(holder, Place::Sized(kSize, kSize), "Floating");
    Object& picture = Kit::Group(floating, Place::Sized(kSize, kSize), "Picture");
    Kit::Glow(picture, Place::Fill(-60));
    BoosterView& view = AddBoosterView(picture, Place::Fill(), info.type, info.amount);

    auto& reward = floating.Add<Reward>();
    reward.rewardType = DestinationOf(view.Type);
    reward.amount = info.amount;
    reward.reward = picture;
    reward.holder = holder;
    reward.tmp = view.txtAmount;
    reward.textFrame = view.txtAmount->object;
    reward.particle = {"Burst", BurstLayout};
}

}  // namespace

void Reward::DoFloatAnimation() {
    // The target is measured from the height at the call: from y 0 it rises to 100 in two seconds,
    // sinks back in two more, and repeats until EndTween.
    _tween = Tweens::LocalMoveY(object, object.LocalPosition().y + kFloatHeight, kFloatSeconds)
                 .Easing(Ease::InOutSine)
                 .Loops(kForever, Loop::Yoyo);
}

Template RewardSet::GetReward(const RewardInfo& info) {
    const std::string key = ToLower(info.type);
    if (!RewardIcon(key) || key == "gem" || key == "life") return {};
    // The info is captured by value, because the layout runs later, when the template is
    // instantiated.
    return {"Reward", [info](Object& holder) { RewardLayout(holder, info); }};
}

}  // namespace Systems
