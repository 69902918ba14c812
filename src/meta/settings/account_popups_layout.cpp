/*
 * Builds the account popups once, hidden, under a host object with a canvas of its own, and hands
 * their parts to SettingsPopupsManager, which shows them later. The test login is different: it is
 * instantiated each time the social login asks for a dialog, and destroyed when closed. Buttons
 * are wired here, so this is where it is settled which popups merely hide and which do more on
 * closing.
 */
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "meta/settings/account_popups.h"
#include "meta/settings/settings_layout.h"
#include "meta/settings/test_login_dialog.h"
#include "platform/online/online.h"

namespace Systems {
namespace {

constexpr int kAccountPopupsOrder = 60;

// Needs manager.accountsPopups to be set, as the popup becomes its child. ExitAccountPopupView
// relies on that too: it hides whatever hangs there.
Object& AddHidden(SettingsPopupsManager& manager, std::string name) {
    Object& popup = manager.accountsPopups->AddChild(std::move(name));
    popup.SetActive(false);
    return popup;
}

void AddAccountState(SettingsPopupsManager& manager) {
    Object& root = AddHidden(manager, "PlayerAccountStatePopup");
    const auto popup = Kit::Popup(root, {.height = 960});
    auto& state = root.Add<PlayerAccountStatePopup>();
    // Title, message and image are only placeholders here; SetPlayerAccountPopup fills them for
    // each result.
    state.labelText = popup.title;
    state.accountImage = "settings/account";
    state.failImage = "icons/cross";
    state.brandImage = popup.Hero(state.accountImage, 320);
    state.tickObject =
        Kit::Icon(*state.brandImage, Place::BottomRight({-16, 26}, {150, 150}), "icons/tick").object;
    state.accountStateText = popup.Message("", 150);
    // Both ways out go through Close and not ExitAccountPopupView, because only Close restarts the
    // game after a sign-in that needs it.
    popup.MainButton("Continue").Wire(state, &PlayerAccountStatePopup::Close);
    popup.close.Wire(state, &PlayerAccountStatePopup::Close);
    manager.playerAccountStatePopup = state;
}

void AddConnectionLost(SettingsPopupsManager& manager) {
    manager.connectionLostPopup = AddHidden(manager, "ConnectionLostPopup");
    const auto popup = Kit::Popup(*manager.connectionLostPopup, {.title = "Connection Lost", .height = 1000});
    popup.Hero("settings/offline", 340);
    popup.Message("Please check your internet connection and try again.");
    popup.MainButton("Okay").Wire(manager, &SettingsPopupsManager::ExitAccountPopupView);
    popup.close.Wire(manager, &SettingsPopupsManager::ExitAccountPopupView);
}

void AddAccountDeletion(SettingsPopupsManager& manager) {
    Object& root = AddHidden(manager, "AccountDeletionPopup");
    const auto popup = Kit::Popup(root, {.title = "Delete Account?", .height = 1160, .palette = Kit::kRed});
    manager.accountDeletionPopup = root.Add<AccountDeletionPopup>();
    popup.paper.AddChild("Nubo", Place::Top({0, -220}, {480, 400}))
        .Add<Rig>("rigs/nubo")
        .Play("sad_cry", true);
    popup.Message("Your levels, coins, boosters and areas will be gone for good. This cannot be undone.",
                  250);
    Object& buttons = Kit::RowOf(popup.footer, Place::Fill());
    // Confirm alone runs the stored action. Keep and the close button just hide the popup, and the
    // action left in it is replaced at the next question.
    Kit::TextButton(buttons, Place::Sized(370, 160), "Delete", Kit::kGrey)
        .Wire(*manager.accountDeletionPopup, &AccountDeletionPopup::Confirm);
    Kit::TextButton(buttons, Place::Sized(370, 160), "Keep")
        .Wire(manager, &SettingsPopupsManager::ExitAccountPopupView);
    popup.close.Wire(manager, &SettingsPopupsManager::ExitAccountPopupView);
}

void TestLoginLayout(Object& root) {
    constexpr size_t kLongestEntry = 64;
    root.Add<Canvas>(kAccountPopupsOrder);
    const auto popup = Kit::Popup(root, {.title = "Test Login", .height = 1200, .palette = Kit::kNavy});
    // The dialog is added before its fields are filled in below, yet its Awake uses both inputs,
    // so Awake must not run until this layout is done.
    auto& dialog = root.Add<TestLoginDialog>();
    Kit::Icon(popup.paper, Place::TopLeft({128, -190}, {180, 180}), "settings/account");
    Kit::Body(popup.paper, Place::TopRight({-290, -190}, {520, 290}),
              "This is a <color=#E8343A>test login</color>, not a real social network. Never enter a real "
              "password. A new name makes a new account.",
              40)
        .Align(TextAlign::Left);
    dialog.nameInput = Kit::InputBox(popup.paper, Place::Top({0, -440}, {700, 120}), "Name", kLongestEntry);
    dialog.nameInput->object.name = "LoginName";
    // The boxes are 120 high and their places 150 apart (440 and 590), which leaves a gap of 30
    // between them.
    dialog.passwordInput =
        Kit::InputBox(popup.paper, Place::Top({0, -590}, {700, 120}), "Password", kLongestEntry);
    dialog.passwordInput->object.name = "LoginPassword";
    dialog.errorText =
        Kit::Label(popup.paper, Place::BottomBand(130, 30, 50), "", 42, TextStyle{Kit::kRed.bottom})
            .Literal();
    dialog.submitButton = popup.MainButton("Log In");
    dialog.submitButton->Wire(dialog, &TestLoginDialog::Submit);
    // Destroying the root also ends the dialog, whose OnDestroy cancels the pending login.
    popup.close.Wire(root, [](Object& closed) { Destroy(closed); });
}

}  // namespace

void AddAccountPopups(const MenuUi& menu) {
    Object& host = Kit::Group(menu.canvas, Place::Fill(), "AccountPopups");
    host.Add<Canvas>(kAccountPopupsOrder);
    auto& manager = host.Add<SettingsPopupsManager>();
    // Has to come before the three calls below, which add their popups to it.
    manager.accountsPopups = host;
    AddAccountState(manager);
    AddConnectionLost(manager);
    AddAccountDeletion(manager);
    // The dialog goes under the menu canvas and not under the host, so ExitAccountPopupView does
    // not touch it.
    Online::Client().socialLogin.OnDialogRequested.Subscribe(menu.canvas, [&canvas = menu.canvas] {
        Instantiate({"TestLogin", TestLoginLayout}, canvas);
    });
}

}  // namespace Systems
