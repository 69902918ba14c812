/*
 * Builds the small displays for amounts and times, and returns references to the parts a caller
 * updates later. The pieces build on one another: a timer is a renamed counter, a reward cell
 * wraps a reward in a card, and a corner badge is a badge with a fixed place. Counter, bar and
 * badge take proportions from their height when they are made.
 */
#include "kit/gauges.h"

namespace Kit {

IconAndLabel Counter(Parent parent, Place place, Sprite icon, std::string value) {
    Object& counter = Group(parent, place, "Counter");
    const float height = HeightOf(counter, 80);
    Shape(counter, Place::Fill(), "ui/track");
    // At height 80 the icon is 104 square with its centre 16 from the left end, so it juts out by
    // 36. Its right side reaches 68, and the label starts at 72.
    return {counter, Icon(counter, Place::Left({height * 0.2f, 0}, Vec2(height * 1.3f)), icon),
            Label(counter, Place::Fill({height * 0.9f, 0, height * 0.35f, 0}), std::move(value),
                  height * 0.58f, kOnDark)
                .SingleLine()};
}

IconAndLabel TimerChip(Parent parent, Place place, std::string time) {
    const IconAndLabel chip = Counter(parent, place, "icons/clock", std::move(time));
    chip.object.name = "Timer";
    return chip;
}

IconAndLabel Reward(Parent parent, Place place, Sprite icon, std::string amount) {
    Object& reward = Group(parent, place, "Reward");
    // Icon and amount overlap between 0.18 and 0.32 of the height. The label is made second, so it
    // lies over the picture.
    return {reward, Icon(reward, Place::Between({0, 0.18f}, {1, 1}), icon),
            Label(reward, Place::Between({0, 0}, {1, 0.32f}), std::move(amount), kTitleSize).SingleLine()};
}

IconAndLabel RewardCell(Parent parent, Place place, Sprite icon, std::string amount, const Palette& palette) {
    Image& card = Card(parent, place, palette);
    const IconAndLabel reward = Reward(card, Place::Fill({16, 18, 16, 28}), icon, std::move(amount));
    // Returns the card as the object, so that moving or hiding the cell takes the card along with
    // the prize.
    return {card.object, reward.icon, reward.label};
}

BarParts ProgressBar(Parent parent, Place place, const Palette& palette, float amount, std::string text) {
    Object& bar = Group(parent, place, "ProgressBar");
    // The rim scales with the bar: 5.6 at height 70, and 8.4 along the bottom.
    const float rim = HeightOf(bar, 70) * 0.08f;
    Shape(bar, Place::Fill(), "ui/track");
    Image& fill = Shape(bar, Place::Fill({rim, rim, rim, rim * 1.5f}), Skin("bar_fill", palette));
    fill.object.name = "Fill";
    fill.fillAmount = amount;
    return {
        bar, fill,
        Label(bar, Place::Between({0.1f, 0.24f}, {0.9f, 0.86f}), std::move(text), kHeadingSize).SingleLine()};
}

BadgeParts Badge(Parent parent, Place place, std::string text, const Palette& palette) {
    Object& badge = Group(parent, place, "Badge");
    badge.Add<Image>(Skin("badge", palette));
    const float margin = HeightOf(badge, 72) * 0.22f;
    // Borrows just the fill and edge colours of the palette's style; the other two values are the
    // badge's own.
    const TextStyle style{StyleOn(palette).fill, StyleOn(palette).edge, 0, 0.07f};
    return {badge, Label(badge, Place::Between({0, 0.25f}, {1, 0.83f}, {margin, 0, margin, 0}),
                         std::move(text), kHeadingSize, style)
                       .SingleLine()};
}

BadgeParts CornerBadge(Parent parent, std::string text, const Palette& palette) {
    // The badge is centred slightly inside the corner, so it sticks out by 21 to the right and 22
    // above.
    return Badge(parent, Place::TopRight({-16, -14}, {74, 72}), std::move(text), palette);
}

}  // namespace Kit
