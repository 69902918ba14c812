/*
 * Runs a panel from waking to destruction: it lists itself in ActivePanels, hooks click feedback
 * to its buttons and raises its events along the way. Activate and DeActivate switch the object,
 * which sets off the enable and disable hooks, before they raise their own events.
 */
#include "core/panels/base_panel.h"

#include "core/content/addressables_manager.h"
#include "core/panels/ui_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace Systems {
namespace {

constexpr float kPopSwell = 0.1f;
constexpr float kPopSeconds = 0.2f;

// By value: an action may well replace itself.
void Invoke(std::function<void()> action) {
    if (action) action();
}

}  // namespace

void PopupAnimation(Object& popup) {
    Tweens::PunchScale(popup, popup.LocalScale() * kPopSwell, kPopSeconds);
}

void BasePanel::Activate() {
    object.SetActive(true);
    Activated(this);
}

void BasePanel::DeActivate() {
    object.SetActive(false);
    DeActivated(this);
    // Close counts the popups that are still active, so this one has to be hidden by now. A panel
    // that was not opened under the overlay has nothing to let go.
    if (const auto ui = UIManager::Instance(); ui && _isUnderOverlay) ui->Close(*this);
    if (!isKept) Destroy(object);
}

void BasePanel::Prev() {
    Invoke(PrevAction);
}

void BasePanel::Next() {
    Invoke(NextAction);
}

void BasePanel::Awake() {
    ActivePanels.push_back(this);
    Registration();
}

void BasePanel::OnEnable() {
    EnableAnimation();
    Enabled(this);
}

void BasePanel::OnDestroy() {
    std::erase_if(ActivePanels, [this](const BasePanel* panel) { return panel == this; });
    UnRegistration();
    Destroyed(this);
}

void BasePanel::Registration() {
    // Hidden buttons are included because this runs once, at waking; buttons added later get no
    // feedback from here.
    for (const Ref<Button>& button : object.GetAllInChildren<Button>(Hidden::Include)) {
        button->onClick.Subscribe(*this, &BasePanel::OnBtnGeneralClicked);
    }
}

void BasePanel::OnBtnGeneralClicked() {
    UIManager::ClickFeedback();
}

Task<Ref<Object>> BasePanel::InstantiateAddressable(std::string path, Ref<Object> parent) {
    return AddressablesManager::Instance()->InstantiateGameObject(path, parent);
}

void BGClickToQuitPanel::OnClick(const Touch&) {
    if (BasePanel* panel = object.GetInParents<BasePanel>()) {
        // The opener's way back runs while the panel is still shown, and the panel closes
        // afterwards whether or not PrevAction is set.
        panel->Prev();
        panel->DeActivate();
    }
}

}  // namespace Systems
