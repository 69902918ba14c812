// The Teams page of the menu: locked below its level, then either the player's own team or the ways to
// find, join and create one. Every teams screen reaches the service through TeamsUIManager, which covers
// the page while a request is out.
#pragma once

#include "core/connection/connection_state_manager.h"
#include "core/panels/base_panel.h"
#include "engine/object/template.h"
#include "engine/ui/page_view.h"
#include "kit/choices.h"
#include "social/teams/teams_manager.h"

namespace Systems {

class TeamPanel;

// An answer for a screen, dropped once the screen is gone: `Guarded(*this, &TeamJoinPanel::SetTeams)`.
template <class Screen, class Action>
auto Guarded(Screen& screen, Action action) {
    return [self = Ref<Screen>(screen), action](const auto&... answer) {
        if (self) std::invoke(action, *self, answer...);
    };
}

class TeamsUIManager : public MonoSingleton<TeamsUIManager> {
public:
    // The steps of a new team's required level on the stand-alone creation page.
    static constexpr int requiredLevels[] = {0, 50, 100, 150, 200, 250, 300, 350, 450};
    static constexpr int kRequiredLevelStep = 50;
    static constexpr char NETWORK_CONNECTION_FAILED[] = "Check your internet connection!";
    static constexpr char REQUIRED_LEVEL_LIMIT[] = "Reach level {0} to increase Required Level limit.";

    Template teamPanel;
    Template withoutTeamPanel;
    Ref<Object> contentParent;
    Ref<Object> loading;  // Covers the page, so that nothing is asked twice.
    Ref<BasePanel> notEnoughCoinPopup;
    Ref<Text> headerText;
    Ref<Object> comingSoon;
    Ref<Object> lockedCover;
    Ref<Text> lockedDescription;  // Its own text holds "{0}".
    Ref<Object> offlineNotice;    // Below the unlock level, while there is no connection.
    Ref<PageView> pages;          // The menu's; the page is made afresh whenever it comes into view.
    int pageIndex = 0;

    void InitTeamsPanel();
    void UpdateHeaderText() const;
    void UpdateLockedDescriptionText() const;
    bool HasTeam() const { return TeamsManager::HasOwnTeam(); }
    std::string GetOwnTeamID() const { return TeamsManager::GetOwnTeamID(); }
    bool CheckEnoughCoin() const;
    void SetLoading(bool isShown) const;

    void CreateTeam(std::string name, int requiredLevel, std::string description, std::string badge,
                    TeamsManager::Action success, TeamsManager::Failed failed);
    void JoinTeam(std::string teamId, TeamsManager::Action success, TeamsManager::Failed failed);
    void LeaveTeam(TeamsManager::Action success, TeamsManager::Failed failed);
    void GetTeamContent(std::string teamId, std::function<void(TeamInfo)> success);
    void GetTeams(std::function<void(std::vector<TeamInfo>)> success, TeamsManager::Action failed);
    void SearchTeamsByName(std::string name, std::function<void(std::vector<TeamInfo>)> success,
                           TeamsManager::Action failed = {});
    void UpdateTeamInfo(std::string teamId, int requiredLevel, std::optional<std::string> description,
                        std::string badge) const;

    void SendPlayerTeamMessage(std::string text, TeamsManager::Action success, TeamsManager::Failed failed);
    void SendHelpTeamMessage(TeamsManager::Action success, TeamsManager::Failed failed);
    void HelpTeamMate(std::string messageId, TeamsManager::Action success, TeamsManager::Failed failed);

    // A badge id is the badge's number written out; any other shows the default badge.
    static int GetBadgeIndex(const std::string& badgeId);
    static void NetworkConnectionFailStatus();
    static int GetNextRequiredLevel(int current);
    static int GetPrevRequiredLevel(int current);

    void Awake() override;
    void Start() override;

private:
    void OnConnectionStateChanged(ConnectionState state) const;
    void OnPageCentred(int page, int previous);
    bool IsLocked() const;
    TeamsManager& Service() const { return *_service; }
    // The two answers of a create, a join or a leave: both end the loading, and a success shows the page
    // afresh.
    TeamsManager::Action AfterMembershipChange(TeamsManager::Action success);
    TeamsManager::Failed AfterMembershipFailure(TeamsManager::Failed failed);

    Ref<TeamPanel> _currentTeamPanel;
    Ref<TeamsManager> _service;
};

// Holds the screen of the player's own team, or of another team.
class TeamPanel : public InnerPanel {
public:
    Event<> CurrentInnerPanelChanged;
    Ref<Object> content;
    Template otherTeamInfoPanel;
    Template teamChatPanel;
    std::string TeamID;

    virtual void ChangeCurrentInnerPanel(BasePanel& panel);
    TeamPanel() { isKept = false; }  // Made for one showing.
    void Start() override;

protected:
    Ref<BasePanel> _currentInnerPanel;
};

// For a player without a team: tabs to join one of the newest teams, to search by name, and to create one.
class WithoutTeamPanel : public TeamPanel {
public:
    Ref<Kit::TabBar> tabs;  // Join, search, create.
    Template teamJoinPanel;
    Template teamSearchPanel;
    Template teamCreatePanel;
    Ref<Object> header;  // The tabs, hidden under a team's information.

    void OnBtnJoinClicked();
    void OnBtnSearchClicked();
    void OnBtnCreateClicked();
    void ShowTab(int tab);  // 0 join, 1 search, 2 create.
    // The team's page takes the place of the tab until it is closed, or becomes the tab once joined.
    Task<> OnTeamViewSelected(std::string teamId);
    void ChangeCurrentInnerPanel(BasePanel& panel) override;

    void OnEnable() override;

private:
    Ref<BasePanel> _openInfoPanel;
};

class TeamsPageStateManager : public MonoSingleton<TeamsPageStateManager> {
public:
    static inline TeamsState State = TeamsState::NONE;

    static void UpdateTeamsState(TeamsState newState) { State = newState; }
    void Awake() override { State = TeamsState::NONE; }
};

}  // namespace Systems
