// What covers the game while a purchase is under way.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

// Keeps taps from the game between a buy click and its outcome.
class LoadingPanel : public Component {
public:
    Ref<Object> cover;

    void Awake() override;
};

// The blocker, and the sheet of the placeholder store. Both outlast the scenes.
void AddPurchaseScreens(Object& systems);

}  // namespace Systems
