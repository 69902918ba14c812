/*
 * Builds the pause panel, the warning of what leaving costs, and the notice of a lost connection.
 * The first two are questions whose buttons end in a reply: Back always means staying in the
 * level, while the way out is On for the warning and a chain of further questions for the pause
 * panel. The notice gives no reply, since its panel is not a question.
 */
#include "kit/kit.h"
#include "level/panels/lose_panels.h"
#include "level/panels/panel_layouts.h"
#include "level/panels/pause_panel.h"

namespace Systems {
namespace {

// Returns the button together with the slash that marks it as off. The red pill is a child of the
// white one, so one angle turns both and one SetActive shows or hides the whole mark.
PausePanelButtonContent AddSwitch(Object& row, const char* glyph, std::string caption) {
    Object& cell = Kit::Group(row, Place::Sized(220, 240));
    auto& button = Kit::RoundButton(cell, Place::Top({0, -88}, {170, 170}), Kit::Glyph(glyph));
    Kit::Body(cell, Place::BottomBand(56), std::move(caption), 40).SingleLine();
    Object& slash = Kit::Pill(*button.face, Place::Centre({0, 6}, {176, 32}), kWhite).object;
    Kit::Pill(slash, Place::Fill(6), Kit::kRed.bottom);
    slash.name = "Inactive";
    slash.SetAngle(45);
    return {button, slash};
}

}  // namespace

void PausePanelLayout(Object& root) {
    const auto popup = LevelPopup(root, {.title = "Paused", .height = 980});
    AddPeepingNubo(popup, "idle_look");
    // The panel subscribes to these three buttons in its Registration and shows their marks when
    // enabled, so both parts of each switch have to be filled in by then.
    auto& panel = root.Add<PausePanel>();

    Object& well = Kit::Well(popup.paper, Place::TopBand(300, 66, 36)).object;
    Object& switches = Kit::RowOf(well, Place::Fill(), 12);
    panel.btnSoundContent = AddSwitch(switches, "sound", "Sound");
    panel.btnMusicContent = AddSwitch(switches, "music", "Music");
    panel.btnVibrationContent = AddSwitch(switches, "vibration", "Vibration");

    Object& ways = Kit::RowOf(popup.paper, Place::BottomBand(160, 46), 20);
    Kit::TextButton(ways, Place::Sized(354, 150), "Home", Kit::kRed)
        .Wire(panel, &PausePanel::OnBtnHomeClicked);
    Kit::TextButton(ways, Place::Sized(354, 150), "Restart", Kit::kGold)
        .Wire(panel, &PausePanel::OnBtnRestartClicked);
    // Continue and the cross both reply Back, the one reply on which InGamePanel lets time run
    // again.
    popup.MainButton("Continue").Wire(panel, &PausePanel::Cancel);
    popup.close.Wire(panel, &PausePanel::Cancel);
}

void YouWillLoseLayout(Object& root, Leaving leaving) {
    // One word serves both title and button: Leaving::Restart gives "Restart Level?" above a
    // button that says "Restart".
    const std::string verb = leaving == Leaving::Quit ? "Quit" : "Restart";
    const auto popup = LevelPopup(root, {.title = verb + " Level?", .height = 1000});
    AddPeepingNubo(popup, "scared_look");
    auto& panel = root.Add<YouWillLosePanel>();

    Kit::Body(popup.paper, Place::TopBand(90, 54, 40), "You will lose", Kit::kHeadingSize);
    Object& well = Kit::Well(popup.paper, Place::Fill({28, 160, 28, 36})).object;
    Kit::Glow(well, Place::Sized(520, 440), kWhite);
    Object& rows = Kit::ColumnOf(well, Place::Fill(), 24);
    // Both rows stay empty until SetReward fills them. The widths fit its sizes: three views of
    // 220 with two gaps of 20 take 700 of the 730, and four of 170 with three gaps of 10 take 710.
    panel.contentParent = Kit::RowOf(rows, Place::Sized(730, 180), 20);
    panel.contentParent2 = Kit::RowOf(rows, Place::Sized(730, 180), 10);

    Object& buttons = Kit::RowOf(popup.footer, Place::Fill(), 20);
    // Accept confirms the loss and lets the leaving go on; Stay and the cross cancel it.
    Kit::TextButton(buttons, Place::Sized(380, 164), verb, Kit::kGold).Wire(panel, &YouWillLosePanel::Accept);
    Kit::TextButton(buttons, Place::Sized(380, 164), "Stay").Wire(panel, &YouWillLosePanel::Cancel);
    popup.close.Wire(panel, &YouWillLosePanel::Cancel);
}

void ConnectionLostLayout(Object& root) {
    const auto popup = LevelPopup(root, {.title = "No Connection", .height = 960});
    popup.Hero("nubo/nubo", 320);
    popup.Message("Check your connection. Your progress is safe.");
    auto& panel = root.Add<ConnectionLostPanel>();
    popup.MainButton("Continue");
    popup.close.Wire(panel, &ConnectionLostPanel::DeActivate);
}

LevelPanel& OpenPausePanel() {
    return OpenPanel("PausePanel", PausePanelLayout);
}

YouWillLosePanel& OpenYouWillLosePanel(Leaving leaving) {
    // The cast in OpenPanel needs the component that this layout adds, so the layout has run by
    // the time the call returns, while the captured argument is still alive.
    return OpenPanel<YouWillLosePanel>("YouWillLosePanel",
                                       [&](Object& root) { YouWillLoseLayout(root, leaving); });
}

}  // namespace Systems
