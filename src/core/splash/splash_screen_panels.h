// The two panels that can come up over the splash: the consent and the offer of a newer version.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "engine/ui/button.h"

namespace Systems {

// Common base of the splash panels: Awake calls the subclass's Registration to subscribe its
// buttons, so those references must be set by then. Activate and Deactivate show and hide the
// object and raise the shared events.
class SplashScreenPanel : public Component {
public:
    // Both events are static, so one subscription hears every panel, but they don't say which one
    // it was.
    static inline Event<> OnPanelOpened;
    static inline Event<> OnPanelClosed;

    void Activate();
    void Deactivate();

    void Awake() override { Registration(); }

protected:
    virtual void Registration() = 0;
};

class ConsentPanel : public SplashScreenPanel {
public:
    static inline Event<> OnConsentAccepted;

    Ref<Button> termsOfConditionButton;
    Ref<Button> privacyPolicyButton;
    Ref<Button> acceptButton;
    std::string termsOfServiceLink;
    std::string privacyPolicyLink;

private:
    void Registration() override;
    void Accept();
};

class NewVersionPanel : public SplashScreenPanel {
public:
    // Follows the component being enabled or disabled, not the button pressed.
    static inline bool VersionUpdatePanelOpen = false;
    static inline Event<> OnVersionUpdatePanelClosed;

    Ref<Button> btnClose;
    Ref<Button> btnCancel;
    Ref<Button> btnUpdate;

    void OnEnable() override { VersionUpdatePanelOpen = true; }
    void OnDisable() override;

private:
    void Registration() override;
};

}  // namespace Systems
