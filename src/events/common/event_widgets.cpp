/*
 * Builds the small pieces that event buttons and popups have in common. The Add functions create
 * objects under a given parent and return what the caller has to keep, such as the ribbon, whose
 * text and colour are set later through Show. AddEventSteps returns nothing, as its strip does not
 * change once built.
 */
#include "events/common/event_widgets.h"

#include "meta/menu/menu_ui.h"
#include "meta/unlock/unlockers.h"

namespace Systems {

void EventRibbon::Show(std::string title, bool isGreen) const {
    const Kit::Palette& palette = isGreen ? Kit::kGreen : Kit::kNavy;
    imgRibbon->sprite = Kit::Skin("badge", palette);
    txtTitle->SetStyle(Kit::Outlined(palette)).SetText(std::move(title));
}

bool IsUnlocked(const Object& slot) {
    const EventUnlocker* unlocker = slot.Get<EventUnlocker>();
    return !unlocker || unlocker->isUnlocked;
}

EventRibbon& AddEventRibbon(const SideButton& side) {
    // The button's own label is hidden, since the ribbon carries the text at its foot. The ribbon
    // stays blank and navy until Show is called.
    side.button.label->object.SetActive(false);
    const auto strip = Kit::Badge(*side.button.face, Place::Bottom({0, 16}, {184, 58}), "", Kit::kNavy);
    auto& ribbon = strip.object.Add<EventRibbon>();
    ribbon.imgRibbon = strip.object.Get<Image>();
    ribbon.txtTitle = strip.label;
    return ribbon;
}

Object& AddOfflineMarker(const SideButton& side) {
    Object& marker =
        Kit::Icon(*side.button.face, Place::TopLeft({14, -14}, {76, 76}), "settings/offline").object;
    marker.name = "Offline";
    marker.SetActive(false);
    return marker;
}

void AddEventSteps(Kit::Parent parent, Place place, const std::vector<EventStep>& steps) {
    Object& strip = Kit::Group(parent, place, "Steps");
    // Each step takes an equal share of the width: with four steps the second spans 0.25 to 0.5.
    const float share = 1.0f / float(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        Object& step = Kit::Group(strip, Place::Between({share * i, 0}, {share * (i + 1), 1}), "Step");
        Image& disc = Kit::Shape(step, Place::Top({0, -86}, {172, 172}), "ui/disc", Kit::kSand);
        Kit::Icon(disc, Place::Fill(10), steps[i].picture);
        Kit::Body(step, Place::Fill({8, 176, 8, 0}), steps[i].caption, Kit::kSmallSize);
        // The arrow sits at the left edge of every step but the first, so three steps get two
        // arrows.
        if (i > 0)
            Kit::Shape(step, Place::TopLeft({0, -86}, {64, 64}), Kit::Glyph("right"), Kit::kGold.bottom);
    }
}

Object& AddEventScenery(const Kit::PopupParts& popup, const Kit::BackdropLook& look, float height) {
    constexpr float kCornerRadius = 44;
    Object& scenery = Kit::Group(popup.paper, Place::TopBand(height, 40, 28), "Scenery");
    scenery.Add<Mask>(kCornerRadius);
    Kit::Backdrop(scenery, look);
    return scenery;
}

}  // namespace Systems
