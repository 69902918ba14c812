// The dialog of the social login, whose provider is a test login with a name and a password. Game time stands
// still while it shows.
#pragma once

#include "core/common/systems.h"
#include "engine/text/input_field.h"
#include "engine/ui/button.h"

namespace Systems {

class TestLoginDialog : public Component {
public:
    Ref<InputField> nameInput;
    Ref<InputField> passwordInput;
    Ref<Text> errorText;
    Ref<Button> submitButton;

    Task<> Submit();

    void Awake() override;
    void OnDestroy() override;  // However it goes, the login does not wait for it any longer.
};

}  // namespace Systems
