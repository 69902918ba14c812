/*
 * Builds the rename popup and the badge list it can open, and wires their buttons to the panels'
 * methods. Source wraps the rename layout in a template, and that layout stores the badge list's
 * as another, which the panel instantiates when the badge is tapped. Checking, sending and saving
 * are left to the panels.
 */
#include "meta/rename/update_username_panel.h"
#include "meta/settings/settings_layout.h"

namespace Systems {
namespace {

// More than a name may have, so that a long one is explained and not cut short.
constexpr size_t kLongestEntry = 30;

void ChooseBadgeLayout(Object& root) {
    constexpr Vec2 kCell{210, 210};
    const auto popup = Kit::Popup(root, {.title = "Choose a Badge", .height = 1190, .footer = 0});
    auto& panel = root.Add<ChooseBadgePanel>();
    Object& grid = Kit::GridOf(popup.paper, Place::Fill(30), kCell, 32);
    for (int index = 0; index < BadgeView::Count(); ++index) {
        auto& button = Kit::BareButton(grid, Place::Centre({0, 0}, kCell), fmt::format("Badge{}", index));
        // The button gets no handler here: BadgeView finds it among its parents and raises
        // Selected with the index.
        AddBadgeView(*button.face, Place::Fill(), index)
            .Selected.Subscribe(panel, &ChooseBadgePanel::OnBadgeViewSelected);
    }
    popup.close.Wire(panel, &ChooseBadgePanel::OnBtnCloseClicked);
}

void UpdateUsernameLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Your Name", .height = 1090});
    auto& panel = root.Add<UpdateUsernamePanel>();
    Kit::Rays(popup.paper, Place::Top({0, -200}, {480, 480}));
    auto& badge = Kit::BareButton(popup.paper, Place::Top({0, -200}, {250, 250}), "ChooseBadge");
    badge.Wire(panel, &UpdateUsernamePanel::OnBtnGetChooseBadgePanelClicked);
    Kit::Breathe(badge, 0.025f);
    // Badge 0 shows until the panel's Awake sets the player's own.
    panel.currentBadgeView = AddBadgeView(*badge.face, Place::Fill(), 0);
    Image& pencil =
        Kit::Shape(*badge.face, Place::BottomRight({-4, 14}, {96, 96}), Kit::Skin("round", Kit::kGold));
    Kit::Icon(pencil, Place::Centre({0, 5}, {52, 52}), Kit::Glyph("pencil"));
    panel.chooseBadgePanel = {"ChooseBadgePanel", ChooseBadgeLayout};

    // A name of 25 characters can be typed whole, and Continue then refuses it as over 20.
    panel.iFUsername =
        Kit::InputBox(popup.paper, Place::Top({0, -450}, {700, 124}), "Enter your name", kLongestEntry);
    panel.iFUsername->object.name = "Username";
    // Awake swaps this text for a warning when one change is left.
    panel.txtWarning =
        popup.Message("Choose the name that other players will see.", 140).SetFontSize(Kit::kBodySize);
    panel.btnContinue = popup.MainButton("Continue");
    panel.btnContinue->Wire(panel, &UpdateUsernamePanel::OnBtnContinueClicked);
    popup.close.Wire(panel, &UpdateUsernamePanel::DeActivate);

    // Hidden until a rename is sent. FocusInput looks at it too, and leaves the input alone while
    // it is shown.
    panel.objLoading = root.AddChild("Waiting");
    panel.objLoading->SetActive(false);
    WaitingLayout(*panel.objLoading);
}

}  // namespace

Template UpdateUsernamePanel::Source() {
    return {"UpdateUsernamePanel", UpdateUsernameLayout};
}

}  // namespace Systems
