#include "social/boards/leaderboard_layout.h"

#include "social/boards/leaderboard_ui_manager.h"

namespace Systems {
namespace {

constexpr float kCategoryTabsHeight = 170;
constexpr float kSideTabsHeight = 130;

// Fills the page with a board whose rows, the pinned one too, are made by addRow.
template <class Manager>
Manager& AddBoard(Object& page, auto addRow, std::string emptyWords) {
    Object& board = Kit::Group(page, Place::Fill({0, kSideTabsHeight, 0, 0}), "Board");
    // Beside the Global and Local tabs, where they hide no row.
    Object& jumps = Kit::Group(page, Place::TopRight({-116, -60}, {208, 116}), "Jumps");
    const BoardListParts parts = AddBoardList(board, {"BoardRow", addRow}, &jumps);
    auto& manager = board.Add<Manager>();
    manager.scrollRect = parts.list;
    parts.ownRow.Add<Button>();
    manager.ownerLeaderboardView = addRow(parts.ownRow);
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

    auto& controller = content.Add<LeaderBoardUIController>();
    controller.tabber = tabber;
    controller.offlineNotice = AddNotice(content, "Offline", "settings/offline",
                                         "You are offline.<br>Connect to see who is on top!");
}

}  // namespace Systems
