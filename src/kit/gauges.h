// Pieces that show an amount or a time.
#pragma once

#include "kit/basics.h"

namespace Kit {

struct IconAndLabel {
    Object& object;
    Image& icon;
    Text& label;
};

// A dark pill with an icon over its left end: coins, lives, stars. About 260 by 80.
IconAndLabel Counter(Parent parent, Place place, Sprite icon, std::string value = "0");
// A counter for the time that is left. About 260 by 64.
IconAndLabel TimerChip(Parent parent, Place place, std::string time = "");
// A prize, with its amount over its lower edge.
IconAndLabel Reward(Parent parent, Place place, Sprite icon = {}, std::string amount = "");
// A prize on a card. About 200 by 220.
IconAndLabel RewardCell(Parent parent, Place place, Sprite icon = {}, std::string amount = "",
                        const Palette& palette = kPaper);

struct BarParts {
    Object& object;
    Image& fill;  // Set its fillAmount.
    Text& label;
};

// About 70 high.
BarParts ProgressBar(Parent parent, Place place, const Palette& palette = kGold, float amount = 0,
                     std::string text = "");

struct BadgeParts {
    Object& object;
    Text& label;
};

// A count, a "!" or a short word such as "NEW" in a white-rimmed pill.
BadgeParts Badge(Parent parent, Place place, std::string text = "!", const Palette& palette = kRed);
// A round one on the parent's top right corner.
BadgeParts CornerBadge(Parent parent, std::string text = "!", const Palette& palette = kRed);

}  // namespace Kit
