/*
 * Builds the league's part of the menu: the two notices, the map, the rank button and the board.
 * AddLeague creates the lasting objects at once and hands the other layouts over as templates,
 * which the league's components instantiate when they need them. The layouts only place the pieces
 * and fill in the references; the components then decide what is shown.
 */
#include "social/league/league_layout.h"

#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "meta/start/menu_start_layout.h"
#include "social/league/league_activate_manager.h"
#include "social/league/league_views.h"

namespace Systems {
namespace {

constexpr char kShield[] = "social/league_shield";

// Shared by both notices. The popup has no close button, so Continue is the way out, and it
// destroys the root with everything in it.
void NoticeLayout(Object& root, std::string title, std::string words) {
    const auto popup =
        Kit::Popup(root, {.title = std::move(title), .palette = Kit::kPurple, .closable = false});
    popup.Hero(kShield);
    popup.Message(std::move(words));
    // The subscription is tied to root, the same object that the lambda holds by reference.
    popup.MainButton("Continue").onClick.Subscribe(root, [&root] {
        UIManager::ClickFeedback();
        Destroy(root);
    });
    PopupAnimation(popup.window);
}

void LeagueStartingPanel(Object& root) {
    NoticeLayout(root, "League Time!", "Win rounds and climb into the top 20!");
}

void LeagueEndingPanel(Object& root) {
    NoticeLayout(root, "League Over", "The league has ended.<br>New levels are waiting for you!");
}

void FinalMapLayout(Object& root) {
    root.SetPlace(Place::Fill());
    Kit::Backdrop(root, Kit::kSunset);
    Kit::Bob(Kit::Icon(root, Place::Sized(900, 900), "social/league_arena"));
}

// Used for the rows of the list and for the player's own row, so that both look alike and are
// filled by the same BindData.
LeagueLeaderboardCell& AddCell(Object& root) {
    auto& cell = root.Add<LeagueLeaderboardCell>();
    cell.row = AddBoardRow(root, kShield, 170, 420);
    cell.reward = AddBoosterView(*cell.row.card, Place::Right({-350, 10}, {104, 104}));
    return cell;
}

void RowLayout(Object& root) {
    // Only the height is fixed here.
    root.SetPlace(Place::Sized(0, kBoardRowHeight));
    AddCell(root);
}

void BoardLayout(Object& root) {
    const auto page =
        Kit::Page(root, {.title = "League", .palette = Kit::kPurple, .backdrop = Kit::kFestival});
    Kit::Rays(page.content, Place::Top({0, -170}, {620, 620}));
    Kit::Breathe(Kit::Icon(page.content, Place::Top({0, -170}, {380, 300}), kShield));
    // Stands outside the scrolling list, so the player's own row stays in view while the others
    // move.
    Object& ownRow = Kit::Group(page.content, Place::BottomBand(kBoardRowHeight, 30, 24), "OwnRow");

    // The panel's Start and BuildRows use these references without a null check, so each one must
    // be set here.
    auto& panel = root.Add<LeagueLeaderboardPanel>();
    panel.exitButton = page.close;
    Image& well = Kit::Well(page.content, Place::Fill({0, 330, 0, 200}), Kit::kShade);
    panel.scrollRect = Kit::ScrollColumn(well, Place::Fill(), 8).view;
    panel.emptyNotice =
        AddNotice(well, "Empty", "social/podium", "No scores yet.<br>Win a round to lead the league!");
    panel.offlineNotice =
        AddNotice(well, "Offline", "settings/offline", "You are offline.<br>Connect to see the league!");
    // Rows are not built here; the panel instantiates this template when it first needs a row at
    // an index.
    panel.rowTemplate = {"LeagueRow", RowLayout};
    panel.ownRow = AddCell(ownRow);
    // Makes the whole own row clickable; the panel turns it on only while the player is on the
    // board.
    panel.ownRowButton = ownRow.Add<Button>();
    panel.loadingIndicator = Kit::Spinner(page.content).object;
}

}  // namespace

void AddLeague(const MenuUi& menu) {
    // A separate object under the scene holds both components, so hiding the side button's object
    // does not switch them off.
    Object& league = menu.scene.AddChild("League");
    auto& activation = league.Add<LeagueActivateManager>();
    activation.leagueStartPopup = {"LeagueStartingPanel", LeagueStartingPanel};
    activation.leagueEndPopup = {"LeagueEndingPanel", LeagueEndingPanel};
    activation.finalMap = {"FinalMap", FinalMapLayout};
    activation.mapHolder = Kit::Group(menu.pages.home, Place::Fill(), "LeagueMap");
    // Puts the league's map directly after the normal map among its siblings, so with the map at
    // index 2 it goes to 3.
    activation.mapHolder->SetSiblingIndex(menu.map.SiblingIndex() + 1);

    const SideButton side = menu.AddSideButton({.name = "LeagueRank", .art = kShield});
    auto& rank = league.Add<LeagueLeaderboardButton>();
    rank.button = side.button;
    // The whole side button is the content that is hidden outside a league, together with its
    // label and spinner.
    rank.leagueContent = side.object;
    rank.loadingIndicator = Kit::Spinner(side.button, Place::Sized(90, 90)).object;
    rank.rankText = side.button.label;
    // Only a template: the board is built at the first click on the button.
    rank.popupTemplate = {"LeagueLeaderboardPanel", BoardLayout};
    AddFlyIn(side, AnimationType::League, kShield);
}

}  // namespace Systems
