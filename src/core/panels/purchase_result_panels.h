// The two popups that tell how a purchase went. UIManager::ShowUIPopupState makes them.
#pragma once

#include "core/panels/base_panel.h"
#include "core/widgets/spine_animations.h"

namespace Systems {

// Both buttons close it with DeActivate, which destroys it.
class PurchaseResultPanel : public BasePanel {
public:
    Ref<BaseSpineAnimation> animation;
};

class PurchaseSuccessfulPanel : public PurchaseResultPanel {
public:
    void Start() override;
};

class PurchaseFailedPanel : public PurchaseResultPanel {
public:
    void OnEnable() override;
};

void PurchaseSuccessfulLayout(Object& root);
void PurchaseFailedLayout(Object& root);

}  // namespace Systems
