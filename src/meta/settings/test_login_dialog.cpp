/*
 * Sends the entered name and password to the social login, shows the error if that fails, and
 * closes when the game is shown again.
 */
#include "meta/settings/test_login_dialog.h"

#include "platform/online/online.h"

namespace Systems {

void TestLoginDialog::Awake() {
    Online::Client().socialLogin.OnGameShownChanged.Subscribe(*this, [this](bool isGameShown) {
        if (isGameShown) Destroy(object);
    });
    passwordInput->SetPassword(true);
    nameInput->Focus();
}

void TestLoginDialog::OnDestroy() {
    Online::Client().socialLogin.Cancel();
}

Task<> TestLoginDialog::Submit() {
    errorText->SetText("");
    // Off while the answer is pending, so the same login is not sent twice; Settled makes sure it
    // comes back on after a failure.
    submitButton->SetInteractable(false);
    const Task<> login = co_await Online::Client()
                             .socialLogin.Submit(nameInput->GetText(), passwordInput->GetText())
                             .Settled();
    submitButton->SetInteractable(true);
    if (login.IsFaulted()) errorText->SetText(login.ErrorText());
}

}  // namespace Systems
