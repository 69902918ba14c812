// The pieces that the screens of the live events share.
#pragma once

#include <string>
#include <vector>

#include "core/common/systems.h"
#include "kit/kit.h"

namespace Systems {

struct SideButton;

// The strip under a side button's caption: dark as a rule, green while something waits for the player.
class EventRibbon : public Component {
public:
    Ref<Image> imgRibbon;
    Ref<Text> txtTitle;

    void Show(std::string title, bool isGreen) const;
};

EventRibbon& AddEventRibbon(const SideButton& side);

// Whether the side button's slot has been reached by the player's level; one without an unlocker has.
bool IsUnlocked(const Object& slot);

// A sign on a side button's corner for an event that cannot start without a connection. It starts hidden.
Object& AddOfflineMarker(const SideButton& side);

struct EventStep {
    Sprite picture;
    std::string caption;
};

// Explains an event on paper: pictures over their captions, with arrows from each to the next. About 270
// high.
void AddEventSteps(Kit::Parent parent, Place place, const std::vector<EventStep>& steps);

// A window onto an event's own scenery at the top of a popup's paper. Put the hero art into it.
Object& AddEventScenery(const Kit::PopupParts& popup, const Kit::BackdropLook& look, float height);

}  // namespace Systems
