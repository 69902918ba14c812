// The two popups that tell how a purchase went. UIManager::ShowUIPopupState makes them.
#pragma once

#include "core/panels/base_panel.h"
#include "core/widgets/spine_animations.h"

namespace Systems {

class PurchaseResultPanel : public BasePanel {
public:
    Ref<BaseSpineAnimation> animation;

    // Both buttons come here. The panel is destroyed.
    void DeActivate() override;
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
