/*
 * Fills the page of one team from a live query and carries out its buttons. SetTeamId starts the
 * query, and each answer goes to OnTeamInfoReceived, which replaces the badge and the member rows;
 * the own team's page then sets its edit button too. Leaving and joining go through
 * TeamsUIManager, whose callbacks answer the page or tell the player of a failure. The query goes
 * on after an answer, so it is stopped on closing, before leaving and on destruction.
 */
#include "social/teams/team_info_panels.h"

#include <algorithm>

#include "core/common/game_constants.h"
#include "core/connection/connection_state_manager.h"
#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/tween/tweens.h"
#include "meta/rename/update_username_panel.h"
#include "social/boards/board_pieces.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {
namespace {

constexpr float kBadgeSize = 220;
constexpr float kRowEntryOffset = 1080;

}  // namespace

void TeamPlayerView::SetPlayer(std::string playerId, int index, const std::string& playerName,
                               int playerLevel, bool isOwner) {
    _playerId = std::move(playerId);
    SetIndexStatus(index);
    name->SetText(playerName);
    ownerMark->SetActive(isOwner);
    level->SetText("Level {0}", playerLevel);
}

void TeamPlayerView::SetIndexStatus(int index) {
    position->SetNumber(index);
    ShowMedal(*medal, index);
}

void TeamInfoPanel::SetTeamId(std::string teamId) {
    if (!teamInfoCommand) SetLoadingStatus(true);
    TeamId = std::move(teamId);
    // With an empty id the page stays on its loading view until a later call brings one; only then
    // is the command made.
    if (TeamId.empty() || teamInfoCommand) return;
    teamInfoCommand = std::make_unique<TeamInfoCommand>(TeamId);
    // The callback holds a bare this: the command belongs to the panel, and OnDestroy stops its
    // listener.
    teamInfoCommand->teamInfoCallback = [this](const std::optional<TeamInfo>& team) {
        OnTeamInfoReceived(team);
    };
    teamInfoCommand->Execute();
}

void TeamInfoPanel::OnTeamInfoReceived(const std::optional<TeamInfo>& team) {
    // A team that is gone leaves what was shown.
    if (!team) return;
    SetLoadingStatus(false);
    txtTeamName->SetText(team->DisplayName);
    txtTeamDescription->SetText(team->Description);
    txtMemberStatus->SetText(fmt::format("{}/{}", team->TeamCapacity(), GameConstants::MAXTEAMCAPACITY));
    txtTeamScore->SetNumber(team->OrderValue);
    txtRequiredLevel->SetNumber(team->RequiredLevel);
    SetBadgeView(team->TeamBadge);
    SetPlayers(team->Users, team->TeamOwnerUID);
}

void TeamInfoPanel::SetLoadingStatus(bool isLoading) const {
    objLoading->SetActive(isLoading);
    objBasePanel->SetActive(!isLoading);
}

void TeamInfoPanel::SetBadgeView(const std::string& badgeId) {
    // Each update adds a new badge view, so the old one has to go first.
    if (_badgeView) _badgeView->DeActivate();
    _badgeView = AddBadgeView(*badgeContentParent, Place::Sized(kBadgeSize, kBadgeSize),
                              TeamsUIManager::GetBadgeIndex(badgeId));
}

void TeamInfoPanel::SetPlayers(const std::vector<TeamsEntry>& members, const std::string& ownerId) {
    ClearTeamPlayerViews();
    std::vector<TeamsEntry> ordered = members;
    // Highest level first, and stable, so equal levels keep the order they came in: 12, 30, 12
    // becomes 30, the first 12, the second 12.
    std::ranges::stable_sort(ordered, std::greater(), &TeamsEntry::OrderValue);
    for (size_t i = 0; i < ordered.size(); ++i) {
        const TeamsEntry& member = ordered[i];
        auto& row = Instantiate<TeamPlayerView>(memberRow, *contentOfPlayers);
        const int position = static_cast<int>(i) + 1;
        row.SetPlayer(member.ID, position, member.DisplayName, member.OrderValue,
                      member.IsOwner || member.ID == ownerId);
        _teamPlayerViews.push_back(row);
        Object& slide = *row.animatedTransform;
        slide.SetLocalPosition({kRowEntryOffset, 0, 0});
        // The delay grows with the place, so the rows arrive one after another: 0.05 for the
        // first, 0.2 for the fourth. An update makes the rows anew and plays the slide again.
        Tweens::LocalMoveX(slide, 0, animTime).Delay(delayMultiplier * position).Easing(Ease::OutBack);
    }
}

void TeamInfoPanel::ClearTeamPlayerViews() {
    for (const Ref<TeamPlayerView>& view : _teamPlayerViews) {
        if (view) view->DeActivate();
    }
    _teamPlayerViews.clear();
}

bool TeamInfoPanel::CheckGameMode() {
    if (ConnectionStateManager::IsOnline()) return true;
    GenericFlyingText::Show(CONNECTION_ERROR);
    return false;
}

void TeamInfoPanel::StopListening() const {
    // The command itself is kept, so that Listen can start it again after a failed leave.
    if (teamInfoCommand) teamInfoCommand->DeactivateValueListener();
}

void TeamInfoPanel::Listen() {
    if (teamInfoCommand) teamInfoCommand->Execute();
}

void TeamInfoPanel::OnBtnCloseClicked() {
    StopListening();
    Answer(TeamPage::Back);
}

void TeamInfoPanel::OnDestroy() {
    // Covers a page that goes without its close button; after that button the listener is simply
    // stopped a second time.
    StopListening();
    Question::OnDestroy();
}

void MyTeamInfoPanel::OnTeamInfoReceived(const std::optional<TeamInfo>& team) {
    TeamInfoPanel::OnTeamInfoReceived(team);
    // Decided at every update that brings a team, so the button follows a change of owner while
    // the page is open.
    if (team) editButton->SetActive(team->TeamOwnerUID == UserInfo::GetUserID());
}

void MyTeamInfoPanel::OnBtnEditClicked() {
    if (!CheckGameMode()) return;
    Instantiate(teamEditPanel, *object.Parent());
}

Task<> MyTeamInfoPanel::OnBtnLeaveClicked() {
    if (!CheckGameMode()) co_return;
    auto& question = Instantiate<TeamAreYouSurePanel>(areYouSure, BaseCanvas::Instance()->object);
    if (co_await Ask(question) != TeamAnswer::Yes) co_return;
    // Stopped before the leave is sent, or an update could redraw the page without the player
    // while the leave is still under way.
    StopListening();
    TeamsUIManager::Instance()->LeaveTeam(
        Guarded(*this, [](MyTeamInfoPanel& panel) { panel.Answer(TeamPage::Done); }),
        // The panel still shows the team, so it goes on following it.
        Guarded(*this, [](MyTeamInfoPanel& panel, TeamsState state) {
            // The page has already said to check the connection.
            if (state != TeamsState::NETWORKFAILED) GenericFlyingText::Show(LEAVE_FAILED);
            panel.Listen();
        }));
}

Task<> OtherTeamInfoPanel::OnBtnJoinClicked() {
    if (Player().userInfo.playerNameChangeCount == 0) {
        // In front of this page, which lies above the popups; the join goes on once a name is given.
        const Ref<UpdateUsernamePanel> naming =
            Instantiate<UpdateUsernamePanel>(UpdateUsernamePanel::Source(), BaseCanvas::Instance()->object);
        // The Ref turns empty once the naming panel is destroyed. A count still at 0 then means
        // that no name was given, and the join ends.
        co_await Until([naming] { return !naming; });
        if (Player().userInfo.playerNameChangeCount == 0) co_return;
    }
    if (!CheckGameMode()) co_return;
    // Only a player with a team is asked to confirm, for joining another gives up the first.
    if (!TeamsManager::HasOwnTeam()) co_return Join();
    auto& question = Instantiate<TeamAreYouSurePanel>(areYouSure, *object.Parent());
    if (co_await Ask(question) == TeamAnswer::Yes) Join();
}

void OtherTeamInfoPanel::Join() {
    TeamsUIManager::Instance()->JoinTeam(TeamId, Guarded(*this, &OtherTeamInfoPanel::OnTeamJoined),
                                         Guarded(*this, &OtherTeamInfoPanel::OnTeamJoinFailed));
}

void OtherTeamInfoPanel::OnTeamJoined() {
    Joined();
    Answer(TeamPage::Done);
}

void OtherTeamInfoPanel::OnTeamJoinFailed(TeamsState state) {
    switch (state) {
        // JoinTeamCommand wants a level above the required one: where 20 is required, a player at
        // 20 is refused and one at 21 passes.
        case TeamsState::JOINFAILED_REQUIREDLEVEL: return GenericFlyingText::Show(LEVEL_NOT_ENOUGH);
        case TeamsState::TEAMISFULLCAPACITY: return GenericFlyingText::Show(TEAM_FULL);
        // The page has already said to check the connection.
        case TeamsState::NETWORKFAILED: return;
        default: return GenericFlyingText::Show(JOIN_FAILED);
    }
}

void TeamAreYouSurePanel::SetTitle(std::string text) const {
    title->SetText(std::move(text));
}

void TeamAreYouSurePanel::Setdescription(std::string text) const {
    description->SetText(std::move(text));
}

}  // namespace Systems
