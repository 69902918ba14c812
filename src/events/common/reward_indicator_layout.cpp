/*
 * Builds the card that shows a level's bonus, in the colours of its difficulty, and hands its two
 * counters to the component that fills them.
 */
#include "events/common/reward_indicator_of_level_difficulty.h"
#include "level/panels/level_panel.h"

namespace Systems {

RewardIndicatorOfLevelDifficulty& AddRewardIndicator(const Kit::PopupParts& popup,
                                                     LevelDifficulty difficulty) {
    const Kit::Palette& palette = PaletteOf(difficulty);
    Image& card = Kit::Card(popup.window, Place::Bottom({0, -72}, {740, 140}), palette);
    Kit::Label(card, Place::Left({130, 8}, {200, 80}), "Bonus", Kit::kBodySize, Kit::Outlined(palette));

    // The component sits on the card itself, so its DeActivate hides the label and both counters
    // too.
    auto& indicator = card.object.Add<RewardIndicatorOfLevelDifficulty>();
    indicator.txtExtraCoinCount = Kit::Counter(card, Place::Left({370, 8}, {210, 76}), "icons/coin").label;
    indicator.txtExtraRewardCount = Kit::Counter(card, Place::Left({606, 8}, {200, 76}), "icons/gift").label;
    return indicator;
}

}  // namespace Systems
