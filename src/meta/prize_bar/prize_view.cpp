/*
 * Turns a ladder step into its prize, and shows that prize as a picture with the amount over its
 * lower edge.
 */
#include "meta/prize_bar/prize_view.h"

#include "economy/rewards/booster_view.h"
#include "engine/base/strings.h"

namespace Systems {

// A step without rewards gives a default RewardInfo, since front() of an empty list is undefined.
RewardInfo PrizeOf(const ProgressionRewarderItem& step) {
    return step.rewards.empty() ? RewardInfo{} : step.rewards.front();
}

void PrizeView::Show(const RewardInfo& prize) const {
    // Lowered first, so the checks below ignore case. An amount of 30 reads 30m for an infinite
    // type, 30 for coin and x30 for the rest.
    const std::string type = ToLower(prize.type);
    const bool isInfinite = type.starts_with("infinite");
    rewardImage->sprite = RewardIcon(type);
    rewardImage->object.SetActive(bool(rewardImage->sprite));
    rewardText->SetText(isInfinite       ? fmt::format("{0}m", prize.amount)
                        : type == "coin" ? fmt::format("{0}", prize.amount)
                                         : fmt::format("x{0}", prize.amount));
}

PrizeView& AddPrizeView(Kit::Parent parent, Place place) {
    auto& view = Kit::Group(parent, place, "Prize").Add<PrizeView>();
    // The text size follows this height, 124 giving about 38, so the place has to carry a size of
    // its own.
    const float height = place.size.y;
    view.rewardImage = Kit::Icon(view, Place::Between({0, 0.1f}, {1, 1}));
    view.rewardText = Kit::Label(view, Place::Between({-0.2f, -0.08f}, {1.2f, 0.34f}), "", height * 0.31f);
    return view;
}

}  // namespace Systems
