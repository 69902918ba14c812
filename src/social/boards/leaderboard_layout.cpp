#include "social/boards/leaderboard_layout.h"

#include "social/boards/leaderboard_ui_manager.h"
#include "social/teams/teams_layout.h"

namespace Systems {
namespace {

constexpr float kCategoryTabsHeight = 170;
constexpr float kSideTabsHeight = 130;
constexpr Vec2 kTeamDialogSize{500, 230};
// From the middle of the row's badge to the tip of the dialog's tail, at the foot or the top of the row: the
// tapped team stays in sight.
constexpr float kTeamDialogReach = 70;
constexpr float kTeamDialogTail = 42;      // How far the tail sticks out of the bubble.
constexpr float kTeamDialogTailAt = 0.2f;  // Of the bubble's width, from its left.

// A bubble that points at the tapped team's badge, with the way to its page. A tap beside it closes it.
void TeamDialogLayout(Object& root) {
    root.SetPlace(Place::Fill());
    root.Add<BGClickToQuitPanel>();
    auto& panel = root.Add<LeaderboardDialogPanel>();
    panel.baseContent = Kit::Group(root, Place::Sized(0, 0), "Dialog");
    const Vec2 below{kTeamDialogSize.x * (0.5f - kTeamDialogTailAt),
                     -(kTeamDialogReach + kTeamDialogTail + kTeamDialogSize.y / 2)};
    panel._bubbleBelow = Kit::Bubble(*panel.baseContent, Place::Centre(below, kTeamDialogSize), "",
                                     Kit::Side::Top, kTeamDialogTailAt)
                             .object;
    panel._bubbleAbove = Kit::Bubble(*panel.baseContent, Place::Centre({below.x, -below.y}, kTeamDialogSize),
                                     "", Kit::Side::Bottom, kTeamDialogTailAt)
                             .object;
    auto& view = Kit::TextButton(*panel._bubbleBelow, Place::Fill({40, 30, 40, 44}), "View Team");
    view.object.name = "ViewTeam";
    view.Wire(panel, &LeaderboardDialogPanel::OnBtnViewTeamClicked);
    panel._btnViewTeam = view;
}

// Fills the page with a board whose rows, the pinned one too, are made by addRow.
template <class Manager>
Manager& AddBoard(Object& page, auto addRow, std::string emptyWords) {
    Object& board = Kit::Group(page, Place::Fill({0, kSideTabsHeight, 0, 0}), "Board");
    // Beside the Global and Local tabs, where they hide no row.
    Object& jumps = Kit::Group(page, Place::TopRight({-116, -60}, {208, 116}), "Jumps");
    const BoardListParts parts = AddBoardList(board, {"BoardRow", addRow}, &jumps);
    auto& manager = board.Add<Manager>();
    manager.scrollRect = parts.list;
    manager.ownerLeaderboardView = addRow(parts.ownRow);
    // The own row jumps to its place, whether or not the other rows answer taps.
    if (!parts.ownRow.Get<Button>()) parts.ownRow.Add<Button>();
    manager._objLoading = Kit::Spinner(board).object;
    manager._objEmpty = AddNotice(board, "Empty", "social/podium", std::move(emptyWords));
    return manager;
}

TabPage& AddCategory(Object& page, Category category, LeaderboardUIManager& board) {
    auto& sides = page.Add<SinglePageTabber>();
    sides.tabPage = board.object;
    sides.buttonContainers = AddTabButtons(page, Place::Top({0, -60}, {560, 116}), {"Global", "Local"});
    sides.defaultSprite = Kit::Skin("button", Kit::kNavy);
    sides.selectedSprite = Kit::Skin("button", Kit::kBlue);
    sides.matDefaultText = Kit::kOutlined;
    sides.matSelectedText = Kit::Outlined(Kit::kBlue);

    auto& controller = page.Add<LeaderBoardCategoryUIController>();
    controller.tabber = sides;
    controller.category = category;
    controller.leaderboardUIManager = board;
    return controller;
}

Object& AddCategoryPage(Object& content, const char* name) {
    return Kit::Group(content, Place::Fill({0, kCategoryTabsHeight, 0, kNavBarHeight}), name);
}

}  // namespace

void AddLeaderboardPage(const MenuUi& menu) {
    Object& content =
        Kit::Page(menu.pages.leaderboard.AddChild("Boards"), {.title = "Leaderboard", .closable = false})
            .content;
    const auto tabs = AddTabButtons(content, Place::TopBand(134, 26, 40), {"Players", "Teams"});
    auto& tabber = content.Add<Tabber>();
    tabber.defaultSprites.assign(tabs.size(), Kit::Skin("button", Kit::kNavy));
    tabber.selectedSprites.assign(tabs.size(), Kit::Skin("button", Kit::kGold));

    Object& players = AddCategoryPage(content, "PlayerBoards");
    auto& playerBoard = AddBoard<PlayerLeaderboardUIManager>(
        players, AddPlayerView, "Nobody is here yet.<br>Win a level and be the first!");
    tabber.initialPage = AddCategory(players, Category::Player, playerBoard);
    tabber.buttonToPanels.push_back({tabs[0], tabber.initialPage});

    Object& teams = AddCategoryPage(content, "TeamBoards");
    auto& teamBoard = AddBoard<TeamLeaderboardUIManager>(teams, AddTeamView,
                                                         "No teams yet.<br>Start one and lead the way!");
    tabber.buttonToPanels.push_back({tabs[1], AddCategory(teams, Category::Teams, teamBoard)});
    teamBoard.otherTeamInfoPanelTemplate = OtherTeamInfoSource();
    teamBoard.myTeamInfoPanelTemplate = MyTeamInfoSource();
    teamBoard.leaderboardDialogPanelTemplate = {"LeaderboardDialogPanel", TeamDialogLayout};
    teamBoard._leaderBoardContentParent = teamBoard.object;

    auto& controller = content.Add<LeaderBoardUIController>();
    controller.tabber = tabber;
    controller.offlineNotice = AddNotice(content, "Offline", "settings/offline",
                                         "You are offline.<br>Connect to see who is on top!");
    // Over the tabs too, so that a tap on them closes a team's dialog first.
    teamBoard._panelContentParent = Kit::Group(content, Place::Fill({0, 0, 0, kNavBarHeight}), "TeamDialogs");
}

}  // namespace Systems
