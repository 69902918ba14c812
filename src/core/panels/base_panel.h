// What every panel and popup has: click feedback on its buttons, a punch when it is shown, an event for each
// step of its life, and a way back and a way on that its opener sets. An overridden hook calls the base.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/common/systems.h"
#include "engine/ui/control.h"

namespace Systems {

// The shared pop of popups and panels.
void PopupAnimation(Object& popup);

class BasePanel : public Component {
public:
    // Every panel from its waking to its destruction, shown or not.
    static inline std::vector<Ref<BasePanel>> ActivePanels;

    // Activated and DeActivated come from the two operations only; the others follow the hooks.
    Event<Ref<BasePanel>> Activated;
    Event<Ref<BasePanel>> Enabled;
    Event<Ref<BasePanel>> Started;
    Event<Ref<BasePanel>> DeActivated;
    Event<Ref<BasePanel>> Disabled;
    Event<Ref<BasePanel>> Destroyed;

    std::function<void()> PrevAction;  // Back or cancel.
    std::function<void()> NextAction;  // Accept or continue.

    // Whether DeActivate only hides it. One made for a single showing is destroyed when it closes.
    bool isKept = true;

    virtual void Activate();
    virtual void DeActivate();
    void Prev();
    void Next();

    // Instantiates the template at that address and gives its T, or null when there is no such template.
    template <class T>
    static Task<Ref<T>> GetAddressableObject(std::string path, Ref<Object> parent) {
        const Ref<Object> made = co_await InstantiateAddressable(path, parent);
        co_return made ? made->Get<T>() : nullptr;
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override { Started(this); }
    void OnDisable() override { Disabled(this); }
    void OnDestroy() override;

protected:
    // The base gives feedback to the buttons that are below the panel when it wakes.
    virtual void Registration();
    virtual void UnRegistration() {}
    virtual void EnableAnimation() { PopupAnimation(object); }
    void OnBtnGeneralClicked();

private:
    friend class UIManager;
    static Task<Ref<Object>> InstantiateAddressable(std::string path, Ref<Object> parent);

    bool _isUnderOverlay = false;  // Shown under the overlay, which its closing may let go.
};

// A page within another panel: it appears without the punch.
class InnerPanel : public BasePanel {
protected:
    void EnableAnimation() override {}
};

// A popup with no rules of its own, which is opened and closed by the UIManager: the punch comes from there.
class PlainPopup : public BasePanel {
protected:
    void EnableAnimation() override {}
};

// On a panel's background: a tap there goes back and closes the panel.
class BGClickToQuitPanel : public Control {
public:
    void OnClick(const Touch&) override;
};

}  // namespace Systems
