// The leaderboard page: a tab for players and one for teams, each a board with a Global and a Local side.
#pragma once

#include "core/connection/connection_state_manager.h"
#include "social/boards/board.h"
#include "social/boards/leaderboard_views.h"
#include "social/teams/team_dialogs.h"

namespace Systems {

enum class Category { Player, Teams };

struct LeaderboardDataProviderManager : Singleton<LeaderboardDataProviderManager> {
    ILeaderboardDataProvider& GetProvider(Category category) const;
};

// One category's list, with the player's own row pinned below it.
class LeaderboardUIManager : public TabPage, public ListSource {
public:
    Ref<LeaderboardViewBase> ownerLeaderboardView;
    Ref<RecyclingList> scrollRect;
    Ref<Object> _objLoading;
    Ref<Object> _objEmpty;

    void BindDataProvider(ILeaderboardDataProvider& provider) { _leaderBoardDataProvider = &provider; }
    void Setup() override;
    bool OnPageActivated(int pageIndex) override;
    int GetCellCount() const override { return leaderboardEntries.size(); }

protected:
    void Start() override { RegisterEvents(); }

    virtual void RegisterEvents();
    virtual bool CanOpenPanel() const { return ConnectionStateManager::IsOnline(); }
    virtual bool ShouldRedirect() const { return false; }
    virtual void Redirect() {}
    // Called with a list that has entries. The own row is hidden until this shows it.
    virtual void UpdateOwnerView() = 0;

    void UpdateEntries();
    void SetView();
    void Refresh();
    // A list does not move under the eyes of a player who is reading it: it changes once the player has left.
    void OnBoardUpdated();
    std::optional<int> RankOf(const std::string& id) const;
    // Counts the views shown, so that a late answer can tell that it is out of date.
    int ViewNumber() const { return _viewNumber; }

    LeaderboardType leaderboardType = LeaderboardType::global;
    BoardList leaderboardEntries;

private:
    bool CheckIsLeaderboardInitialized() const { return !leaderboardEntries.empty(); }
    bool IsBeingRead() const;
    void OnOwnerViewSelected();
    void OnMenuPageCentred(int page);

    ILeaderboardDataProvider* _leaderBoardDataProvider = nullptr;  // It lasts for the run.
    bool _isUpdateWaiting = false;
    int _viewNumber = 0;
};

class PlayerLeaderboardUIManager : public LeaderboardUIManager {
public:
    void SetCell(Object& cell, int index) override;

private:
    void RegisterEvents() override;
    void Redirect() override;
    void UpdateOwnerView() override;
};

// Beside a team's row on the board: the way to that team's page. It hangs below the row, or stands over it
// where there is no room below.
class LeaderboardDialogPanel : public TeamDialogPanel {
public:
    Ref<Button> _btnViewTeam;
    Ref<Object> _bubbleBelow;  // The button's at first.
    Ref<Object> _bubbleAbove;

    void SetPosition(Vec3 position) const override;
    void OnBtnViewTeamClicked();
};

// Opens once teams do, and sends a player to the teams page until then. A tap on a team leads to its page,
// which stands in the board's place until it closes.
class TeamLeaderboardUIManager : public LeaderboardUIManager {
public:
    Template otherTeamInfoPanelTemplate;
    Template myTeamInfoPanelTemplate;
    Template leaderboardDialogPanelTemplate;
    Ref<Object> _panelContentParent;
    Ref<Object> _leaderBoardContentParent;

    void SetCell(Object& cell, int index) override;

private:
    Task<> OnTeamViewSelected(LeaderboardEventData eventData);
    Task<> OpenTeamInfoPanel(std::string teamID);
    void ShowBoardAgain();
    void OnTeamJoined();
    void RegisterEvents() override;
    bool CanOpenPanel() const override;
    bool ShouldRedirect() const override;
    void Redirect() override;
    void UpdateOwnerView() override;
    // An own team that is not on the board, from the teams database.
    Task<> ShowOwnTeamBelow(std::string teamID, int boardLength, int viewNumber);
};

class LeaderBoardCategoryUIController : public TabPage {
public:
    Ref<SinglePageTabber> tabber;
    Category category = Category::Player;
    Ref<LeaderboardUIManager> leaderboardUIManager;

    void Setup() override;
    bool OnPageActivated(int) override { return tabber->OnOpened(); }
};

class LeaderBoardUIController : public Component {
public:
    Ref<Tabber> tabber;
    Ref<Object> offlineNotice;  // Shown until a board has opened.

private:
    void Start() override;
    void OnConnectionStateChanged(ConnectionState state);
};

}  // namespace Systems
