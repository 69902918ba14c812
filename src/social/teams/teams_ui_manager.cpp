/*
 * Shows the Teams page and hands team requests to the service, with answers that touch the page
 * only while it still exists. InitTeamsPanel is the centre: the start, a return to the page and a
 * successful create, join or leave all lead to it, and it picks the locked cover, the own team's
 * panel or the panel with tabs. SetLoading covers the page when a membership change, a list, a
 * search or a team lookup goes out, and the answer uncovers it. Within a panel,
 * ChangeCurrentInnerPanel swaps the screen shown.
 */
#include "social/teams/teams_ui_manager.h"

#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/strings.h"
#include "meta/rename/badge_view.h"
#include "social/chat/team_chat_panel.h"
#include "social/teams/team_info_panels.h"
#include "social/teams/team_lists.h"

namespace Systems {
namespace {

// ShowTab passes these values straight to the tab bar, so their order must stay that of its tabs.
enum Tab { kJoin, kSearch, kCreate };

}  // namespace

void TeamsUIManager::Awake() {
    _service = TeamsManager::Instance();
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(*this,
                                                               &TeamsUIManager::OnConnectionStateChanged);
}

void TeamsUIManager::Start() {
    comingSoon->SetActive(false);
    if (pages) pages->onPageCentred.Subscribe(*this, &TeamsUIManager::OnPageCentred);
    InitTeamsPanel();
}

void TeamsUIManager::OnPageCentred(int page, int /*previous*/) {
    // Teams change while the player is elsewhere: what the page shows is read again, unless a request is out.
    if (page == pageIndex && !loading->IsActiveSelf()) InitTeamsPanel();
}

bool TeamsUIManager::IsLocked() const {
    return !TeamUtils::IsTeamOpen();
}

void TeamsUIManager::InitTeamsPanel() {
    SetLoading(false);
    if (IsLocked()) {
        UpdateLockedDescriptionText();
        // Called by hand with the present state, so that the cover or the notice shows without
        // waiting for the connection to change.
        OnConnectionStateChanged(ConnectionStateManager::connectionState);
        return;
    }
    // Both are hidden here because OnConnectionStateChanged does nothing once the page is
    // unlocked.
    lockedCover->SetActive(false);
    offlineNotice->SetActive(false);
    if (_currentTeamPanel) _currentTeamPanel->DeActivate();
    if (HasTeam()) {
        auto& panel = Instantiate<TeamPanel>(teamPanel, *contentParent);
        // TeamPanel::Start compares this id with the own team's to choose its screen, so it has to
        // be set before Start runs.
        panel.TeamID = GetOwnTeamID();
        _currentTeamPanel = panel;
    } else {
        auto& panel = Instantiate<WithoutTeamPanel>(withoutTeamPanel, *contentParent);
        panel.CurrentInnerPanelChanged.Subscribe(*this, [this] { SetLoading(false); });
        _currentTeamPanel = panel;
    }
    UpdateHeaderText();
}

void TeamsUIManager::UpdateHeaderText() const {
    headerText->SetText(HasTeam() ? "My Team" : "Team");
}

void TeamsUIManager::UpdateLockedDescriptionText() const {
    // Teams open above the unlock level, so the first level that has them is the next one.
    lockedDescription->SetText("Reach level {0} to unlock Teams!", TeamsConstants::TEAMS_UNLOCK_LEVEL + 1);
}

void TeamsUIManager::OnConnectionStateChanged(ConnectionState state) const {
    if (!IsLocked()) return;
    const bool isOnline = state == ConnectionState::Online;
    lockedCover->SetActive(isOnline);
    offlineNotice->SetActive(!isOnline);
}

bool TeamsUIManager::CheckEnoughCoin() const {
    return Player().coin >= TeamsConstants::CREATE_TEAM_COST;
}

void TeamsUIManager::SetLoading(bool isShown) const {
    if (loading) loading->SetActive(isShown);
}

void TeamsUIManager::NetworkConnectionFailStatus() {
    GenericFlyingText::Show(NETWORK_CONNECTION_FAILED);
}

void TeamsUIManager::CreateTeam(std::string name, int requiredLevel, std::string description,
                                std::string badge, TeamsManager::Action success,
                                TeamsManager::Failed failed) {
    // Checked before the cover goes up: a refusal sends no request and runs neither callback, and
    // only the popup opens.
    if (!CheckEnoughCoin()) {
        if (const auto ui = UIManager::Instance()) ui->Open(*notEnoughCoinPopup);
        return;
    }
    SetLoading(true);
    // The price is paid with the making, whether or not the page is still there to show it.
    Service().CreateNewTeam(std::move(name), requiredLevel, std::move(description), std::move(badge),
                            AfterMembershipChange(std::move(success)),
                            AfterMembershipFailure(std::move(failed)));
}

// The page is rebuilt before the caller's success runs, so success finds the panel that fits the
// new membership. If the manager is gone by then, success is dropped as well, so it should hold
// nothing that must happen regardless.
TeamsManager::Action TeamsUIManager::AfterMembershipChange(TeamsManager::Action success) {
    return [self = Ref(this), success = std::move(success)] {
        if (!self) return;
        self->SetLoading(false);
        self->InitTeamsPanel();
        if (success) success();
    };
}

// The panel is not rebuilt, so the player stays on the screen the request came from. Only a
// network failure is announced here; the caller learns of any state through failed.
TeamsManager::Failed TeamsUIManager::AfterMembershipFailure(TeamsManager::Failed failed) {
    return [self = Ref(this), failed = std::move(failed)](TeamsState state) {
        if (!self) return;
        if (state == TeamsState::NETWORKFAILED) NetworkConnectionFailStatus();
        self->SetLoading(false);
        if (failed) failed(state);
    };
}

void TeamsUIManager::JoinTeam(std::string teamId, TeamsManager::Action success, TeamsManager::Failed failed) {
    SetLoading(true);
    Service().JoinTeam(std::move(teamId), AfterMembershipChange(std::move(success)),
                       AfterMembershipFailure(std::move(failed)));
}

void TeamsUIManager::LeaveTeam(TeamsManager::Action success, TeamsManager::Failed failed) {
    // Returns before the cover is shown, since without a request no answer would come to take it
    // off.
    if (!HasTeam()) return;
    SetLoading(true);
    Service().LeaveTeam(AfterMembershipChange(std::move(success)), AfterMembershipFailure(std::move(failed)));
}

void TeamsUIManager::GetTeamContent(std::string teamId, std::function<void(TeamInfo)> success) {
    if (teamId.empty()) return;
    SetLoading(true);
    Service().GetTeamInfo(
        std::move(teamId),
        [self = Ref(this), success](const std::optional<TeamInfo>& team) {
            if (!self) return;
            self->SetLoading(false);
            // An answer without a team does not reach success; the page is rebuilt from the
            // current membership instead.
            if (team) return success(*team);
            self->InitTeamsPanel();
        },
        [self = Ref(this)] {
            if (self) self->SetLoading(false);
        });
}

void TeamsUIManager::GetTeams(std::function<void(std::vector<TeamInfo>)> success,
                              TeamsManager::Action failed) {
    SetLoading(true);
    Service().ListTeams(
        [self = Ref(this), success](std::vector<TeamInfo> teams) {
            if (!self) return;
            self->SetLoading(false);
            success(std::move(teams));
        },
        [self = Ref(this), failed] {
            if (!self) return;
            // This failure carries no state, unlike that of a join, so the connection itself is
            // asked whether to blame the network.
            if (!ConnectionStateManager::IsOnline()) NetworkConnectionFailStatus();
            self->SetLoading(false);
            if (failed) failed();
        });
}

void TeamsUIManager::SearchTeamsByName(std::string name, std::function<void(std::vector<TeamInfo>)> success,
                                       TeamsManager::Action failed) {
    SetLoading(true);
    Service().SearchTeamsByName(
        std::move(name),
        [self = Ref(this), success](std::vector<TeamInfo> teams) {
            if (!self) return;
            // The results are handed over under the cover, so the page is uncovered with them
            // already in place.
            success(std::move(teams));
            self->SetLoading(false);
        },
        [self = Ref(this), failed] {
            if (!self) return;
            self->SetLoading(false);
            if (failed) failed();
        });
}

void TeamsUIManager::UpdateTeamInfo(std::string teamId, int requiredLevel,
                                    std::optional<std::string> description, std::string badge) const {
    Service().UpdateTeamInfo(std::move(teamId), requiredLevel, std::move(description), std::move(badge));
}

// This and the two methods below pass the callbacks on unwrapped and show no cover. A screen that
// may close before the answer has to guard its own, for instance with Guarded.
void TeamsUIManager::SendPlayerTeamMessage(std::string text, TeamsManager::Action success,
                                           TeamsManager::Failed failed) {
    Service().SendPlayerTeamMessage(std::move(text), std::move(success), std::move(failed));
}

void TeamsUIManager::SendHelpTeamMessage(TeamsManager::Action success, TeamsManager::Failed failed) {
    Service().SendHelpTeamMessage(std::move(success), std::move(failed));
}

void TeamsUIManager::HelpTeamMate(std::string messageId, TeamsManager::Action success,
                                  TeamsManager::Failed failed) {
    Service().HelpTeamMate(std::move(messageId), std::move(success), std::move(failed));
}

// The range is checked before the cast. With 10 badges, "3" gives 3, while "10" and "-1" give 0.
int TeamsUIManager::GetBadgeIndex(const std::string& badgeId) {
    const auto index = ParseInteger(badgeId);
    return index && *index >= 0 && *index < BadgeView::Count() ? static_cast<int>(*index) : 0;
}

// The step is refused if it would pass the player's own level. From 100, a player at level 149
// sees the message naming 150 and stays at 100; at level 150 the result is 150.
int TeamsUIManager::GetNextRequiredLevel(int current) {
    const int next = current + kRequiredLevelStep;
    if (Player().level < next) {
        GenericFlyingText::Show(fmt::format(REQUIRED_LEVEL_LIMIT, next));
        return std::max(current, 0);
    }
    return std::max(next, 0);
}

int TeamsUIManager::GetPrevRequiredLevel(int current) {
    // Stops at zero: 100 gives 50, while 30 and 0 both give 0.
    return std::max(current - kRequiredLevelStep, 0);
}

void TeamPanel::Start() {
    InnerPanel::Start();
    // WithoutTeamPanel inherits this Start and leaves here, its content being filled by ShowTab.
    if (!TeamsManager::HasOwnTeam()) return;
    if (TeamID != TeamsManager::GetOwnTeamID()) {
        Instantiate<OtherTeamInfoPanel>(otherTeamInfoPanel, BaseCanvas::Instance()->object).SetTeamId(TeamID);
        return;
    }
    Instantiate<TeamChatPanel>(teamChatPanel, *content).TeamID = TeamID;
}

void TeamPanel::ChangeCurrentInnerPanel(BasePanel& panel) {
    if (_currentInnerPanel) _currentInnerPanel->DeActivate();
    _currentInnerPanel = panel;
    // Raised last, so that listeners find the new panel already current.
    CurrentInnerPanelChanged();
}

void WithoutTeamPanel::OnEnable() {
    TeamPanel::OnEnable();
    ShowTab(kJoin);
}

void WithoutTeamPanel::OnBtnJoinClicked() {
    ShowTab(kJoin);
}

void WithoutTeamPanel::OnBtnSearchClicked() {
    ShowTab(kSearch);
}

void WithoutTeamPanel::OnBtnCreateClicked() {
    ShowTab(kCreate);
}

void WithoutTeamPanel::ShowTab(int tab) {
    // Any value other than join or search opens the creation panel.
    const Template& look = tab == kJoin ? teamJoinPanel : tab == kSearch ? teamSearchPanel : teamCreatePanel;
    auto& panel = Instantiate<BasePanel>(look, *content);
    if (auto* list = dynamic_cast<TeamListPanel*>(&panel))
        list->TeamViewSelected.Subscribe(*this, &WithoutTeamPanel::OnTeamViewSelected);
    tabs->Select(tab);
    // Comes after the new panel is made; it deactivates the previous tab and any team page still
    // open.
    ChangeCurrentInnerPanel(panel);
}

Task<> WithoutTeamPanel::OnTeamViewSelected(std::string teamId) {
    auto& info = Instantiate<OtherTeamInfoPanel>(otherTeamInfoPanel, BaseCanvas::Instance()->object);
    info.SetTeamId(std::move(teamId));
    info.Destroyed.Subscribe(*this, [this](Ref<BasePanel>) { _openInfoPanel = nullptr; });
    // Hidden rather than deactivated as in a switch of tabs, so that Back can show the same panel
    // again.
    if (_currentInnerPanel) _currentInnerPanel->object.SetActive(false);
    header->SetActive(false);
    _openInfoPanel = info;
    // The page may be destroyed during the wait below, so a Ref is kept to test afterwards instead
    // of using info.
    const Ref<BasePanel> page = info;
    switch (co_await Ask(info)) {
        case TeamPage::Back:
            if (_currentInnerPanel) _currentInnerPanel->object.SetActive(true);
            header->SetActive(true);
            break;
        case TeamPage::Done:
            // The team's page becomes the inner panel and the hidden tab is deactivated.
            if (page) ChangeCurrentInnerPanel(*page);
            break;
        case TeamPage::Closed: break;
    }
}

void WithoutTeamPanel::ChangeCurrentInnerPanel(BasePanel& panel) {
    TeamPanel::ChangeCurrentInnerPanel(panel);
    // The comparison spares the team's page when it is itself the new inner panel, as after Done.
    if (_openInfoPanel && _openInfoPanel != &panel) _openInfoPanel->DeActivate();
}

}  // namespace Systems
