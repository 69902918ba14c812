/*
 * Drives the player and team boards: it picks a data source, copies its list and shows that list
 * with the player's own row. A category controller binds the source and then calls Setup; after
 * that, page changes, reconnections and board updates lead to Refresh, which copies the entries
 * and calls SetView. An update that arrives while a filled list is in sight waits until the menu
 * centres on another page. The subclasses supply the rows, the own row and the conditions for
 * opening, and the team board also leads to dialogs and team pages.
 */
#include "social/boards/leaderboard_ui_manager.h"

#include "core/navigation/navigation_controller.h"
#include "core/panels/base_canvas.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "social/boards/leaderboard_manager.h"
#include "social/boards/team_leaderboard_manager.h"
#include "social/records/leaderboard_entry.h"
#include "social/records/team_utils.h"
#include "social/teams/teams_manager.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {

ILeaderboardDataProvider& LeaderboardDataProviderManager::GetProvider(Category category) const {
    switch (category) {
        case Category::Player: return *LeaderboardManager::Instance();
        case Category::Teams: return *TeamLeaderboardManager::Instance();
    }
    // Reached by a value outside the enum, for instance one cast from a wrong number; the number
    // goes into the message.
    throw std::invalid_argument(fmt::format("{} not found", static_cast<int>(category)));
}

// Needs BindDataProvider to have been called, since Refresh dereferences the provider.
void LeaderboardUIManager::Setup() {
    leaderboardType = LeaderboardType::global;
    Refresh();
}

bool LeaderboardUIManager::OnPageActivated(int pageIndex) {
    if (!CanOpenPanel()) {
        if (ShouldRedirect()) Redirect();
        return false;
    }
    // The page index is used directly as the enum value, so the tabs must stand in the order of
    // LeaderboardType.
    leaderboardType = static_cast<LeaderboardType>(pageIndex);
    Refresh();
    return true;
}

void LeaderboardUIManager::RegisterEvents() {
    ownerLeaderboardView->Selected.Subscribe(*this, &LeaderboardUIManager::OnOwnerViewSelected);
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(*this, [this](ConnectionState state) {
        if (state == ConnectionState::Online) Refresh();
    });
    NavigationController::Instance()->scrollSnap->onPageCentred.Subscribe(
        *this, [this](int page, int) { OnMenuPageCentred(page); });
}

void LeaderboardUIManager::UpdateEntries() {
    // The page holds its own copy of the list, so the rows and ranks on show stay consistent while
    // the provider already has a newer board.
    leaderboardEntries = _leaderBoardDataProvider->GetLeaderboardList(leaderboardType);
}

// Entries on hand hide both notices. Without entries, the loading object shows until the provider
// reports an arrival, and the empty object from then on.
void LeaderboardUIManager::SetView() {
    const bool hasEntries = CheckIsLeaderboardInitialized();
    const bool hasArrived = _leaderBoardDataProvider->HasArrived(leaderboardType);
    // Counted up before UpdateOwnerView, which may pass the number to a database read; an answer
    // for an earlier view then finds a different number.
    ++_viewNumber;
    _objLoading->SetActive(!hasEntries && !hasArrived);
    _objEmpty->SetActive(!hasEntries && hasArrived);
    ownerLeaderboardView->object.SetActive(false);
    scrollRect->Initialize(*this);
    if (hasEntries) UpdateOwnerView();
}

void LeaderboardUIManager::Refresh() {
    UpdateEntries();
    SetView();
}

// A board without cells does not count as being read, so its first entries appear at once even
// while the page is in sight.
bool LeaderboardUIManager::IsBeingRead() const {
    const bool isInSight = NavigationController::Instance()->CurrentPanelIndex() == MenuPage::kLeaderboard;
    return isInSight && scrollRect->CellCount() > 0;
}

void LeaderboardUIManager::OnBoardUpdated() {
    _isUpdateWaiting = IsBeingRead();
    if (!_isUpdateWaiting) Refresh();
}

void LeaderboardUIManager::OnMenuPageCentred(int page) {
    // The page is tested first, so centring on the leaderboard itself leaves the waiting flag set.
    // On another page, exchange clears the flag and gives its old value, which makes one refresh
    // per waiting update.
    if (page != MenuPage::kLeaderboard && std::exchange(_isUpdateWaiting, false)) Refresh();
}

std::optional<int> LeaderboardUIManager::RankOf(const std::string& id) const {
    const auto found = std::ranges::find(leaderboardEntries, id, &LeaderboardEntryBase::ID);
    if (found == leaderboardEntries.end()) return std::nullopt;
    // Ranks count from 1: an entry at index 0 has rank 1.
    return found - leaderboardEntries.begin() + 1;
}

void LeaderboardUIManager::OnOwnerViewSelected() {
    // The own row may carry a rank beyond the list. On a board of 100, rank 101 becomes min(101,
    // 100) - 1 = 99, the last cell, while rank 7 leads to cell 6.
    scrollRect->JumpToCell(std::min(ownerLeaderboardView->Rank, GetCellCount()) - 1);
}

void PlayerLeaderboardUIManager::RegisterEvents() {
    LeaderboardUIManager::RegisterEvents();
    // The event's board type is ignored: an update of either board refreshes the one on show, or
    // marks it as waiting.
    LeaderboardManager::OnLeaderboardUpdated.Subscribe(*this, [this] { OnBoardUpdated(); });
    if (SeasonalPassManager* pass = SeasonalPassManager::Instance()) {
        pass->ActivatePurchaseDone.Subscribe(*this, [this] { SetView(); });  // The own name turns golden.
    }
    UserInfo::PlayerNameChanged.Subscribe(
        *this, [this](const std::string& name) { ownerLeaderboardView->SetDisplayName(name); });
}

void PlayerLeaderboardUIManager::Redirect() {
    Log::Error("PlayerLeaderBoard should be displayable? You broke something I guess!!");
}

void PlayerLeaderboardUIManager::SetCell(Object& cell, int index) {
    const LeaderboardEntryBase& entry = *leaderboardEntries.at(index);
    cell.Get<LeaderboardPlayerView>()->SetView(index + 1, entry, UserInfo::CheckIsUser(entry.ID));
}

// From the record and not from the board, which may lag behind it.
void PlayerLeaderboardUIManager::UpdateOwnerView() {
    // A player who is not in the list gets the first rank past kLastRank, which makes
    // LeaderboardPlayerView::SetRank mark the row as beyond the board.
    const int rank = RankOf(UserInfo::GetUserID()).value_or(LeaderboardPlayerView::kLastRank + 1);
    const auto own =
        LeaderboardEntry::Own(LeaderboardEntry::OwnLevel(), Player().leagueProgression.scoreCurrent);
    ownerLeaderboardView->object.SetActive(true);
    ownerLeaderboardView->SetView(rank, own, true);
}

void TeamLeaderboardUIManager::RegisterEvents() {
    LeaderboardUIManager::RegisterEvents();
    TeamLeaderboardManager::Instance()->TeamsUpdated.Subscribe(*this, [this] { OnBoardUpdated(); });
}

bool TeamLeaderboardUIManager::CanOpenPanel() const {
    return LeaderboardUIManager::CanOpenPanel() && TeamUtils::IsTeamOpen();
}

// Being offline is no reason to redirect: with teams open, the page just refuses to activate.
bool TeamLeaderboardUIManager::ShouldRedirect() const {
    return !TeamUtils::IsTeamOpen();
}

void TeamLeaderboardUIManager::Redirect() {
    NavigationController::Instance()->SelectPanel(MenuPage::kTeams);
}

void TeamLeaderboardUIManager::SetCell(Object& cell, int index) {
    const LeaderboardEntryBase& team = *leaderboardEntries.at(index);
    auto& view = *cell.Get<LeaderboardTeamView>();
    // A recycled row is bound again and again, and still opens one dialog a tap.
    view.Selected.Unsubscribe(*this);
    view.Selected.Subscribe(*this, &TeamLeaderboardUIManager::OnTeamViewSelected);
    view.SetView(index + 1, team, team.ID == UserInfo::GetTeamId());
}

// The event data is a copy, because the row it came from may be bound to another team while the
// dialog waits for its answer.
Task<> TeamLeaderboardUIManager::OnTeamViewSelected(LeaderboardEventData eventData) {
    auto& dialog = Instantiate<LeaderboardDialogPanel>(leaderboardDialogPanelTemplate, *_panelContentParent);
    dialog.SetPosition(eventData.Position);
    if (co_await Ask(dialog) == TeamDialogChoice::ViewTeam) OpenTeamInfoPanel(eventData.SelectedID);
}

// Closed, left or joined, the page gives the board back.
Task<> TeamLeaderboardUIManager::OpenTeamInfoPanel(std::string teamID) {
    Object& canvas = BaseCanvas::Instance()->object;
    TeamInfoPanel* panel = nullptr;
    if (teamID == UserInfo::GetTeamId()) {
        panel = &Instantiate<MyTeamInfoPanel>(myTeamInfoPanelTemplate, canvas);
    } else {
        auto& other = Instantiate<OtherTeamInfoPanel>(otherTeamInfoPanelTemplate, canvas);
        other.Joined.Subscribe(*this, &TeamLeaderboardUIManager::OnTeamJoined);
        panel = &other;
    }
    panel->SetTeamId(teamID);
    const auto page = Ask(*panel);
    _leaderBoardContentParent->SetActive(false);
    if (co_await page != TeamPage::Closed) ShowBoardAgain();
}

void TeamLeaderboardUIManager::ShowBoardAgain() {
    _leaderBoardContentParent->SetActive(true);
    Refresh();
}

void TeamLeaderboardUIManager::OnTeamJoined() {
    NavigationController::Instance()->SelectPanel(MenuPage::kTeams);
    // Draws the same entries again, since both the highlighted row and the own row depend on the
    // current team ID.
    SetView();
}

void LeaderboardDialogPanel::SetPosition(Vec3 position) const {
    // The base places the dialog first, because the world rectangles compared next depend on that
    // position.
    TeamDialogPanel::SetPosition(position);
    // Y grows upwards. With the panel's lower edge at 0, a bubble whose lower edge is at 40 fits,
    // and one at -20 does not.
    const bool fitsBelow = _bubbleBelow->WorldRect().min.y >= object.WorldRect().min.y;
    _bubbleBelow->SetActive(fitsBelow);
    _bubbleAbove->SetActive(!fitsBelow);
    // There is one button for both bubbles, so it has to move to the visible one; left in the
    // hidden one, it could not be tapped.
    _btnViewTeam->object.SetParent(fitsBelow ? *_bubbleBelow : *_bubbleAbove, Keep::LocalPlace);
}

void LeaderboardDialogPanel::OnBtnViewTeamClicked() {
    Answer(TeamDialogChoice::ViewTeam);
}

void TeamLeaderboardUIManager::UpdateOwnerView() {
    // SetView has already hidden the own row, so returning here leaves it hidden for a player
    // without a team.
    if (!UserInfo::GetTeamMembership()) return;
    const std::string teamID = UserInfo::GetTeamId();
    const std::optional<int> rank = RankOf(teamID);
    if (!rank) {
        ShowOwnTeamBelow(teamID, GetCellCount(), ViewNumber());
        return;
    }
    ownerLeaderboardView->object.SetActive(true);
    ownerLeaderboardView->SetView(*rank, *leaderboardEntries[*rank - 1], true);
}

Task<> TeamLeaderboardUIManager::ShowOwnTeamBelow(std::string teamID, int boardLength, int viewNumber) {
    const Task<Snapshot> read = co_await TeamsManager::teamsRef.Child(teamID).Get().Settled();
    TeamInfo team;
    // The number is compared after the read: if SetView has run meanwhile, this answer belongs to
    // an old view and is dropped. A failed read or an invalid team also leaves the row hidden.
    if (viewNumber != ViewNumber() || !read.Succeeded() || !team.SetValidatedData(read.Result())) co_return;
    ownerLeaderboardView->object.SetActive(true);
    ownerLeaderboardView->SetView(boardLength + 1, team, true);
    // Must follow SetView, which sets a plain rank on the row. For a board of 100, Rank is 101 and
    // the row is marked as beyond 100.
    ownerLeaderboardView->row.SetBeyond(boardLength);
}

void LeaderBoardCategoryUIController::Setup() {
    // Binding comes before Setup, which reads the provider's list straight away.
    leaderboardUIManager->BindDataProvider(LeaderboardDataProviderManager::Instance()->GetProvider(category));
    leaderboardUIManager->Setup();
    tabber->Initialize();
}

void LeaderBoardUIController::Start() {
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(
        *this, &LeaderBoardUIController::OnConnectionStateChanged);
    tabber->Initialize();
    offlineNotice->SetActive(!ConnectionStateManager::IsOnline());
}

void LeaderBoardUIController::OnConnectionStateChanged(ConnectionState state) {
    // The initial page is tried only when online, and the notice goes once that page has opened.
    // Losing the connection later does not bring it back here.
    if (state == ConnectionState::Online && tabber->SetActiveInitialPage()) offlineNotice->SetActive(false);
}

}  // namespace Systems
