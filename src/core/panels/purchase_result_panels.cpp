#include "core/panels/purchase_result_panels.h"

#include "core/panels/ui_manager.h"

namespace Systems {

void PurchaseResultPanel::DeActivate() {
    BasePanel::DeActivate();
    UIManager::Instance()->ExitPopUp(object);
    Destroy(object);
}

void PurchaseSuccessfulPanel::Start() {
    BasePanel::Start();
    animation->Play(false);
}

void PurchaseFailedPanel::OnEnable() {
    BasePanel::OnEnable();
    animation->Play(false);
}

}  // namespace Systems
