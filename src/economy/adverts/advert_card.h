// What stands in for an advert while the game has no advert network: a card of its own art, with a countdown.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

// Over everything of the game's own, as a device's sheets and adverts are.
inline constexpr int kDeviceScreenOrder = 120;

// Shows a card whenever the placeholder service asks for one. Game time stands still meanwhile.
class AdvertCardPresenter : public Component {
public:
    void Awake() override;
};

}  // namespace Systems
