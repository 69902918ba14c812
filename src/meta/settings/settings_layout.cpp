/*
 * Builds the gear button, the settings popup it opens and the waiting panel. SettingsLayout
 * creates the controller first, then passes it down while the rows are built, so that each helper
 * can store the texts and objects the controller later updates and wire the buttons to its
 * methods. Texts left empty here are written by the controller when the popup is enabled. The
 * sound, music and vibration switches report to MenuInterfaceUpdater instead, which must therefore
 * exist before the layout runs.
 */
#include "meta/settings/settings_layout.h"

#include "core/common/game_constants.h"
#include "core/sound/sound_components.h"
#include "meta/animation/motions.h"
#include "meta/menu/menu_interface_updater.h"
#include "meta/rename/update_username_panel.h"
#include "meta/settings/settings_popup_ui_controller.h"
#include "meta/start/menu_starter_popup_manager.h"

namespace Systems {
namespace {

using Controller = SettingsPopupUIController;

// Shared by the rows that span the full width; the slots and buttons inside them are sized to fit
// it.
constexpr float kRowWidth = 730;

void AddProfile(Controller& settings, Object& rows) {
    Image& well = Kit::Well(rows, Place::Sized(kRowWidth, 180));
    settings.badge = AddBadgeView(well, Place::Left({95, 0}, {146, 146}), 0);
    // The insets keep the name clear of the badge on the left and the rename button on the right:
    // 730 - 190 - 170 leaves 370 for it, on a single line.
    settings.playerNameText = Kit::Body(well, Place::Fill({190, 40, 170, 40}), "", 54)
                                  .Align(TextAlign::Left)
                                  .SingleLine()
                                  .Literal();
    auto& rename =
        Kit::SquareButton(well, Place::Right({-88, 0}, {120, 120}), Kit::Glyph("pencil"), Kit::kGold);
    rename.object.name = "Rename";
    rename.Wire(rename.object.Add<BtnGetUpdateUsernamePanel>(), &BtnGetUpdateUsernamePanel::Open);
}

// A button with a caption, greyed and struck through while it is off.
Kit::PushButton& AddSwitch(Object& row, std::string caption, std::string_view glyph) {
    Object& slot = Kit::Group(row, Place::Sized(220, 220));
    auto& button = Kit::SquareButton(slot, Place::Top({0, -78}, {156, 156}), Kit::Glyph(glyph), Kit::kGreen);
    button.object.name = caption;
    // The grey shape covers the whole green face, glyph included, so the glyph is drawn again on
    // top of it and then crossed by the red bar. Nothing here decides whether this overlay shows.
    Image& inactive = Kit::Shape(*button.face, Place::Fill(), Kit::Skin("button", Kit::kGrey));
    inactive.object.name = "Inactive";
    Kit::Icon(inactive, Place::Centre({0, 8}, {84, 84}), Kit::Glyph(glyph));
    Kit::Pill(inactive, Place::Centre({0, 8}, {136, 18}), Kit::kRed.bottom).object.SetAngle(45);
    // The caption is moved from only at its last use, as the object name above needs it too.
    Kit::Body(slot, Place::BottomBand(56), std::move(caption), 42).SingleLine();
    return button;
}

void AddSwitches(Object& rows) {
    MenuInterfaceUpdater& hud = *MenuInterfaceUpdater::Instance();
    Object& row = Kit::RowOf(rows, Place::Sized(kRowWidth, 220));
    // The member pointer picks which flag of ToggleAudio is set, so one lambda builds both
    // switches. Toggle is wired ahead of AudioSetup, so that the hud is refreshed after the
    // setting has changed. The three slots of 220 take 660 of the 730 in the row.
    const auto addAudio = [&](std::string caption, std::string_view glyph,
                              bool ToggleAudio::*kind) -> Object& {
        Kit::PushButton& button = AddSwitch(row, std::move(caption), glyph);
        auto& audio = button.object.Add<ToggleAudio>();
        audio.*kind = true;
        button.Wire(audio, &ToggleAudio::Toggle);
        button.Wire(hud, &MenuInterfaceUpdater::AudioSetup);
        return button.object;
    };
    hud.effects = addAudio("Sound", "sound", &ToggleAudio::toggleEffects);
    hud.music = addAudio("Music", "music", &ToggleAudio::toggleMusic);

    Kit::PushButton& vibration = AddSwitch(row, "Vibration", "vibration");
    vibration.Wire(vibration.object.Add<ToggleVibration>(), &ToggleVibration::Toggle);
    vibration.Wire(hud, &MenuInterfaceUpdater::VibrationSetup);
    hud.vibration = vibration.object;
}

// The row in settings.likeAndFollow must exist already. Any type but Facebook gets the Instagram
// look.
Object& AddSocialButton(Controller& settings, SocialMedia type) {
    const bool isLike = type == SocialMedia::Facebook;
    auto& button = Kit::IconButton(*settings.likeAndFollow, Place::Sized(352, 140),
                                   isLike ? "settings/like" : "settings/follow", isLike ? "Like" : "Follow",
                                   isLike ? Kit::kBlue : Kit::kPurple);
    // Shows the same constant that OpenLinkWithSocialMedia pays out, so label and reward stay
    // equal.
    Kit::Badge(*button.face, Place::TopRight({-76, 0}, {176, 66}),
               fmt::format("+{}<sprite=icons/coin>", GameConstants::LIKE_REWARDED_COIN));
    button.Wire(settings, [type](Controller& controller) { controller.OpenLinkWithSocialMedia(type); });
    return button.object;
}

void AddAccountButtons(Controller& settings, Object& rows) {
    auto& signIn = Kit::IconButton(rows, Place::Sized(kRowWidth, 150), "settings/account", "", Kit::kBlue);
    signIn.Wire(settings, &Controller::FacebookSignInButton);
    // The caption depends on whether the account is linked, so the controller keeps the label and
    // rewrites it after each change.
    settings.facebookLoginText = signIn.label->SetFontSize(48);

    // Two buttons of 352 and the gap of 26 make exactly 730, the row width. The row is kept as an
    // object of its own so that it can be hidden once both buttons are gone.
    settings.likeAndFollow = Kit::RowOf(rows, Place::Sized(kRowWidth, 160), 26);
    settings.facebookLike = AddSocialButton(settings, SocialMedia::Facebook);
    settings.instagramFollow = AddSocialButton(settings, SocialMedia::Instagram);

    auto& restore = Kit::TextButton(rows, Place::Sized(480, 110), "Restore Purchases", Kit::kGold);
    restore.Wire(settings, &Controller::ClickRestore);
    // Kept so that the controller's Awake can hide the button.
    settings.purchaseRestore = restore.object;
    Kit::TextButton(rows, Place::Sized(440, 110), "Delete Account", Kit::kRed)
        .Wire(settings, &Controller::DeleteAccountButton);
}

void SettingsLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Settings", .height = 1430, .width = 920, .footer = 180});
    // The controller's Awake and OnEnable use the references filled in below, so neither may run
    // before this layout has finished.
    auto& settings = root.Add<Controller>();
    settings.loadingPanel = {"Waiting", WaitingLayout};
    // The rows are 180, 220, 150, 160, 110 and 110 high, 930 in all, and five gaps of 36 bring
    // that to 1110. Another row may call for a taller popup.
    Object& rows = Kit::ColumnOf(popup.paper, Place::Fill(24), 36);
    AddProfile(settings, rows);
    AddSwitches(rows);
    AddAccountButtons(settings, rows);

    auto& copy = Kit::BareButton(popup.footer, Place::Top({0, -72}, {820, 100}), "CopyId");
    copy.Wire(settings, &Controller::OnPlayerIdCopied);
    Kit::Pill(*copy.face, Place::Fill({0, 10, 0, 10}));
    Kit::Icon(*copy.face, Place::Right({-54, 0}, {50, 50}), Kit::Glyph("copy"));
    // The inset of 88 keeps a long ID from running under the copy icon.
    settings.playerIdText =
        Kit::Label(*copy.face, Place::Fill({26, 20, 88, 20}), "", Kit::kSmallSize, Kit::kOnDark)
            .SingleLine()
            .Literal();
    settings.versionText =
        Kit::Label(popup.footer, Place::Bottom({0, 44}, {300, 54}), "", 38, Kit::Outlined(Kit::kBlue))
            .SingleLine();
    ClosesPopup(popup.close, root);
}

}  // namespace

void WaitingLayout(Object& root) {
    root.SetPlace(Place::Fill());
    Kit::Dimmer(root);
    Kit::Spinner(root);
    Kit::Label(root, Place::Centre({0, -140}, {500, 80}), "", 52).object.Add<FlowingLoadingText>();
}

void AddSettings(const MenuUi& menu) {
    auto& gear = Kit::SquareButton(menu.top, Place::Top({462, -80}, {106, 106}), Kit::Glyph("gear"));
    gear.object.name = "Settings";
    OpensPopup(gear, menu.AddPopup("SettingsPopup", SettingsLayout));
    AddAccountPopups(menu);
    MenuStarterPopupManager::Instance()->changeNamePopup = UpdateUsernamePanel::Source();
}

}  // namespace Systems
