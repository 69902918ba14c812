/*
 * Plays the success animation at Start and the failure one at each enabling, after the base hook
 * has run.
 */
#include "core/panels/purchase_result_panels.h"

namespace Systems {

void PurchaseSuccessfulPanel::Start() {
    BasePanel::Start();
    animation->Play(false);
}

void PurchaseFailedPanel::OnEnable() {
    BasePanel::OnEnable();
    animation->Play(false);
}

}  // namespace Systems
