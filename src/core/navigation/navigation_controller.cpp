/*
 * Keeps the bar in step with the pages. A press passes the item's index to SelectPanel, but the
 * items change their look only when the page view reports a centred page through OnPanelCentered.
 * The highlight takes no part in that: NavBarSlide places it anew from the scroll position in each
 * LateUpdate.
 */
#include "core/navigation/navigation_controller.h"

#include "core/panels/ui_manager.h"
#include "engine/tween/tweens.h"

namespace Systems {

void NavigationItem::Register() {
    // The resting scale and height are recorded once; tweens aim at values derived from them, so
    // repeated switching does not add up.
    _inactiveScale = icon->LocalScale();
    _inactiveY = icon->LocalPosition().y;
    btn->onClick.Subscribe(*this, &NavigationItem::OnButtonPressed);
}

void NavigationItem::SetPageActive(bool mkActive) {
    _isSelected = mkActive;
    caption->SetActive(mkActive);
    const NavigationController& bar = *NavigationController::Instance();
    // Stops a tween still running from an earlier switch, which would otherwise compete with the
    // new ones.
    Tweens::Kill(*icon);
    Tweens::Scale(icon, _inactiveScale * (mkActive ? bar.activeScaleMultiplier : 1), bar.activateDuration);
    // The absolute value makes an active icon move towards positive y whatever the offset's sign.
    Tweens::LocalMoveY(icon, _inactiveY + (mkActive ? std::abs(bar.activeOffsetY) : 0), bar.activateDuration);
}

void NavigationItem::OnButtonPressed() {
    if (_isSelected) return;
    NavigationController::Instance()->SelectPanel(index);
    UIManager::ClickFeedback();
}

void NavigationController::Awake() {
    // Registration comes before the first SetPageActive, which relies on the recorded scale and
    // height.
    for (const Ref<NavigationItem>& item : navigationItems) item->Register();
    CurrentPanel = scrollSnap->StartingPage();
    navigationItems.at(CurrentPanel)->SetPageActive(true);
    scrollSnap->onPageCentred.Subscribe(*this, &NavigationController::OnPanelCentered);
}

void NavigationController::OnPanelCentered(int centeredPanel, int selectedPanel) {
    // Off comes before on, so if both numbers name the same page, it ends up active.
    navigationItems.at(selectedPanel)->SetPageActive(false);
    navigationItems.at(centeredPanel)->SetPageActive(true);
    CurrentPanel = centeredPanel;
}

void NavBarSlide::LateUpdate() {
    const auto count = static_cast<float>(menu->PageCount());
    // The way from the first slot to the last: a bar 1000 wide with 5 pages gives 1000 / 5 * 4 =
    // 800. At position 0.5 the highlight then sits at 400, where the third slot begins.
    const float slideMaxX = navBar->Size().x / count * (count - 1);
    // Clamping keeps the highlight on the bar when the pages are dragged past either end.
    slide->SetAnchoredPosition({slideMaxX * Clamp01(menu->NormalizedPosition()), 0});
}

}  // namespace Systems
