/*
 * Draws a badge as a coloured card with a picture, both looked up by index in one fixed table. A
 * badge placed on a button also raises Selected with its index when tapped.
 */
#include "meta/rename/badge_view.h"

#include "core/common/collections.h"
#include "engine/ui/button.h"
#include "kit/kit.h"

namespace Systems {
namespace {

struct BadgeLook {
    const char* picture;
    Kit::Palette palette;
};

// New ones go at the end. The first is the default.
constexpr BadgeLook kBadges[] = {
    {"nubo/nubo", Kit::kBlue},        {"toys/farm/cat", Kit::kGreen},    {"toys/farm/dog", Kit::kPurple},
    {"toys/farm/rabbit", Kit::kRed},  {"toys/zoo/lion", Kit::kBlue},     {"toys/zoo/panda", Kit::kGreen},
    {"toys/zoo/penguin", Kit::kGold}, {"toys/zoo/monkey", Kit::kPurple}, {"toys/zoo/owl", Kit::kRed},
    {"toys/farm/duck", Kit::kNavy},   {"toys/sea/octopus", Kit::kGold},  {"toys/farm/pig", Kit::kNavy},
};

}  // namespace

int BadgeView::Count() {
    return std::size(kBadges);
}

void BadgeView::SetIndex(int index) {
    // The index is kept even when the table lacks it. With 12 badges, 15 shows the first one, but
    // Index() still gives 15, so a saved index isn't lost by being shown.
    _index = index;
    const BadgeLook& look = kBadges[HasIndex(kBadges, index) ? index : 0];
    frame->sprite = Kit::Skin("card", look.palette);
    picture->sprite = look.picture;
}

void BadgeView::Awake() {
    if (Button* button = object.GetInParents<Button>()) {
        // _index is read at the tap, so a later SetIndex counts.
        button->onClick.Subscribe(*this, [this] { Selected(_index); });
    }
}

BadgeView& AddBadgeView(Kit::Parent parent, Place place, int index) {
    auto& view = Kit::Group(parent, place, "Badge").Add<BadgeView>();
    view.frame = Kit::Card(view, Place::Fill());
    view.picture = Kit::Icon(view, Place::Between({0.1f, 0.15f}, {0.9f, 0.93f}));
    // SetIndex writes to the frame and the picture, so both must be set by now.
    view.SetIndex(index);
    return view;
}

}  // namespace Systems
