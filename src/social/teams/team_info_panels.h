// A team's page: badge, name, words, members and score, kept up to date while it is open. The own team's
// has a leave button and, for the owner, an edit button; another team's has a join button.
#pragma once

#include "core/panels/question.h"
#include "engine/object/template.h"
#include "engine/ui/button.h"
#include "meta/rename/badge_view.h"
#include "social/teams/team_queries.h"

namespace Systems {

// One member: place, name and level.
class TeamPlayerView : public Component {
public:
    static constexpr char OWNER_MARK[] = "Owner";

    Event<std::string, std::string> Selected;  // Id and name.
    Ref<Image> medal;
    Ref<Text> position;
    Ref<Text> name;  // Shown literally.
    Ref<Object> ownerMark;
    Ref<Text> level;
    Ref<Object> animatedTransform;

    void SetPlayer(std::string playerId, int index, const std::string& playerName, int playerLevel,
                   bool isOwner);
    void SetIndexStatus(int index);
    void OnClicked() { Selected(_playerId, name->GetText()); }
    void DeActivate() { Destroy(object); }

private:
    std::string _playerId;
};

// How a team's page was left: by its close button, by leaving or joining the team, or neither.
enum class TeamPage { Closed, Back, Done };

// It appears without the punch, as a page within the teams screen.
class TeamInfoPanel : public Question<TeamPage> {
public:
    static constexpr float animTime = 0.3f;
    static constexpr float delayMultiplier = 0.05f;
    static constexpr char LEAVE_FAILED[] = "Could not leave the team. Try again!";
    static constexpr char CONNECTION_ERROR[] = "Connection error try again!";

    Ref<Text> txtTeamName;  // These three are shown literally.
    Ref<Text> txtTeamDescription;
    Ref<Text> txtMemberStatus;
    Ref<Text> txtTeamScore;
    Ref<Text> txtRequiredLevel;
    Ref<Object> badgeContentParent;
    Ref<Object> contentOfPlayers;
    Template memberRow;
    Ref<Object> objLoading;
    Ref<Object> objBasePanel;

    void SetTeamId(std::string teamId);
    virtual void OnTeamInfoReceived(const std::optional<TeamInfo>& team);
    void SetLoadingStatus(bool isLoading) const;
    void SetBadgeView(const std::string& badgeId);
    void SetPlayers(const std::vector<TeamsEntry>& members, const std::string& ownerId);
    void ClearTeamPlayerViews();
    static bool CheckGameMode();
    void OnBtnCloseClicked();
    TeamInfoPanel() { isKept = false; }  // Made for one showing.

    void OnDestroy() override;

protected:
    void EnableAnimation() override {}
    void StopListening() const;
    void Listen();

    std::string TeamId;
    std::unique_ptr<TeamInfoCommand> teamInfoCommand;

private:
    Ref<BadgeView> _badgeView;
    std::vector<Ref<TeamPlayerView>> _teamPlayerViews;
};

class MyTeamInfoPanel : public TeamInfoPanel {
public:
    static constexpr bool IsKickOutEnabled = false;

    Ref<Object> editButton;  // Shown to the owner only.
    Template areYouSure;
    Template teamEditPanel;

    void OnTeamInfoReceived(const std::optional<TeamInfo>& team) override;
    void OnBtnEditClicked();
    Task<> OnBtnLeaveClicked();
};

class OtherTeamInfoPanel : public TeamInfoPanel {
public:
    static constexpr char LEVEL_NOT_ENOUGH[] = "Your level is not enough to join this team.";
    static constexpr char TEAM_FULL[] = "Team Capacity is full.";
    static constexpr char JOIN_FAILED[] = "Could not join the team. Try again!";

    Event<> Joined;
    Ref<Button> btnJoin;
    Template areYouSure;

    Task<> OnBtnJoinClicked();
    void OnTeamJoined();
    void OnTeamJoinFailed(TeamsState state);

private:
    void Join();
};

// A question with a yes and a no.
enum class TeamAnswer { Closed, Yes };

class TeamAreYouSurePanel : public Question<TeamAnswer> {
public:
    Ref<Text> title;
    Ref<Text> description;

    TeamAreYouSurePanel() { isKept = false; }  // Made for one showing.
    void SetTitle(std::string text) const;
    void Setdescription(std::string text) const;
};

}  // namespace Systems
