/*
 * Turns the entries of one leaderboard into cell data and serves it to a recycling list, with the
 * player's own cell kept up to date beside it. Board updates, name changes and enabling the
 * component lead here; Bind rebuilds the data and the player's index together, and the list then
 * reads cells back through GetCellCount and SetCell. Start can also lead to a prompt for a name.
 */
#include "social/boards/leaderboard_base.h"

#include "core/common/extensions.h"
#include "core/navigation/navigation_controller.h"
#include "core/panels/base_canvas.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_loading_manager.h"
#include "engine/base/log.h"
#include "meta/rename/update_username_panel.h"
#include "meta/start/menu_starter_animation_data.h"
#include "social/boards/leaderboard_manager.h"
#include "social/records/leaderboard_entry.h"

namespace Systems {
namespace {

constexpr float kPromptDelay = 0.75f;

LeaderboardCell& AddCell(Object& root) {
    auto& cell = root.Add<LeaderboardCell>();
    cell.row = AddBoardRow(root, "icons/crown");
    return cell;
}

}  // namespace

void LeaderboardCell::BindData(const LeaderboardCellData& cellData) {
    row.SetOwned(cellData.isUser);
    row.SetRank(cellData.rank);
    row.name->SetText(cellData.name);
    row.score->SetNumber(cellData.level);
    object.name = fmt::format("Player: {}", cellData.rank);
}

// BindData goes first because it writes a plain rank, which SetBeyond then replaces with, for
// example, "+100".
void LeaderboardCell::SetLowLevelPlayerCell(const LeaderboardCellData& cellData, int topListCount) {
    BindData(cellData);
    row.SetBeyond(topListCount);
}

void LeaderboardBase::Awake() {
    LeaderboardManager::OnLeaderboardUpdated.Subscribe(*this, &LeaderboardBase::OnLeaderboardUpdated);
    UserInfo::PlayerNameChanged.Subscribe(*this, &LeaderboardBase::OnPlayerNameChanged);
    playerCellButton->onClick.Subscribe(*this, [this] {
        // Without an index the player is not in the list, and a tap on the pinned cell does
        // nothing.
        if (!_userDataIdx) return;
        scrollRect->JumpToCell(*_userDataIdx);
        UIManager::ClickFeedback();
    });
}

void LeaderboardBase::Start() {
    const bool wantsName =
        Player().showUpdateUsernameTutorial && Player().level > UPDATE_USERNAME_LEVEL_TRESHOLD;
    // The exchange comes first so that the flag is cleared whatever the other conditions say. The
    // first board to start in a run therefore never prompts; a later one does, in the menu, from
    // level 9 on.
    if (!std::exchange(_firstOpen, false) && kMenuScene.IsCurrent() && wantsName) PromptForName();
}

Routine LeaderboardBase::PromptForName() {
    co_await Until(MenuStarterAnimationData::HasAllFlownIn);
    co_await Seconds(kPromptDelay);
    Instantiate<UpdateUsernamePanel>(UpdateUsernamePanel::Source(), BaseCanvas::Instance()->object);
}

void LeaderboardBase::GenerateLeaderboard() {
    try {
        const BoardList& entries = LeaderboardManager::Instance()->GetLeaderboardList(leaderboardType);
        // An empty list leaves the earlier cells, or the loading animation, in place.
        if (entries.empty()) return;
        Bind(entries);
        Log::Info("Leaderboard updated!");
    } catch (const std::exception& error) {
        Log::Info("Making leaderboard exception. Stack Trace: {}", error.what());
    }
}

void LeaderboardBase::Bind(const BoardList& entries) {
    data.clear();
    _userDataIdx.reset();
    for (const auto& entry : entries) {
        const bool isUser = UserInfo::CheckIsUser(entry->ID);
        // Taken before the push, the count is this entry's index: the third entry gets index 2 and
        // rank 3.
        if (isUser) _userDataIdx = GetCellCount();
        data.push_back(
            {GetCellCount() + 1, StringExtensions::ToTitle(entry->DisplayName), entry->OrderValue, isUser});
    }
    ShowPlayerCell();
    loadingAnimation->SetActive(false);
    // Comes last, because the list draws its cells from data.
    scrollRect->Initialize(*this);
}

void LeaderboardBase::ShowPlayerCell() {
    if (_userDataIdx) return playerCell->BindData(data[*_userDataIdx]);
    // The rank passed here never shows as a number: SetBeyond overwrites it with the count of
    // cells. It only has to lie past the medals, and it also ends up in the object's name.
    playerCell->SetLowLevelPlayerCell(
        {QueryParameters::kMostScores, UserInfo::GetPlayerName(), LeaderboardEntry::OwnLevel(), true},
        GetCellCount());
}

void LeaderboardBase::OnLeaderboardUpdated(LeaderboardType type) {
    // A filled board is not rebuilt while the leaderboard page is open, so rows do not shift under
    // the reader; the next OnEnable picks up the change. An empty board is filled at once.
    const bool isBeingRead = !data.empty() && NavigationController::CurrentPanel == MenuPage::kLeaderboard;
    if (type == leaderboardType && !isBeingRead) GenerateLeaderboard();
}

void LeaderboardBase::OnPlayerNameChanged() {
    // The stored name changes too, because ShowPlayerCell reads it from data when the player is
    // listed.
    if (_userDataIdx) data[*_userDataIdx].name = UserInfo::GetPlayerName();
    ShowPlayerCell();
}

// The same AddCell makes the list's rows and the pinned one, so they look alike. Awake uses
// playerCellButton, so the references must be filled before the board wakes.
LeaderboardBase& AddPlayerBoardList(Object& root, LeaderboardType type) {
    const auto [list, ownRow] = AddBoardList(root, {"LeaderboardCell", AddCell});
    auto& board = root.Add<LeaderboardBase>();
    board.leaderboardType = type;
    board.scrollRect = list;
    board.playerCell = AddCell(ownRow);
    board.playerCellButton = ownRow.Add<Button>();
    board.loadingAnimation = Kit::Spinner(root).object;
    return board;
}

}  // namespace Systems
