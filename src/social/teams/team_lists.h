// The newest teams and the search by name, for a player looking for a team. A tapped row opens the team.
#pragma once

#include "core/panels/base_panel.h"
#include "engine/object/template.h"
#include "engine/text/input_field.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "social/records/team_info.h"

namespace Systems {

// One team in a list: its place, badge, name, members and score.
class BaseTeamView : public Component {
public:
    Event<std::string> Selected;  // With the team's id.
    Ref<Image> medal;
    Ref<Text> rank;
    Ref<Text> name;  // Shown literally.
    Ref<Text> memberStatus;
    Ref<Text> score;
    Ref<Image> background;
    Ref<Object> badgeParent;

    virtual void SetView(int rankNumber, const TeamInfo& team, bool isOwnedByPlayer);
    void SetRank(int rankNumber);
    void SetMemberStatus(int current, int max);
    void OnBtnViewClicked() { Selected(_teamId); }
    void DeActivate() { Destroy(object); }

private:
    std::string _teamId;
};

// Rows of teams, with the states of an empty and a failed list.
class TeamListPanel : public InnerPanel {
public:
    Event<std::string> TeamViewSelected;
    Ref<Object> contentParent;
    Template teamRow;
    Ref<Object> emptyNotice;
    Ref<Object> offlineNotice;

    void SetTeams(const std::vector<TeamInfo>& teams);
    void ClearViews();
    TeamListPanel() { isKept = false; }  // Made for one showing.

protected:
    std::vector<Ref<BaseTeamView>> _teamViews;
};

class TeamJoinPanel : public TeamListPanel {
public:
    static constexpr int maxRetryCount = 3;
    static constexpr float kRetryDelay = 0.25f;

    void RequestTeams();
    void Start() override;

private:
    void OnTeamsFailed();
    Routine RetryAfterDelay();

    int _retryCount = 0;
    Routine _retry;
};

class TeamSearchPanel : public TeamListPanel {
public:
    static constexpr char TEAMS_NOT_FOUND[] = "Teams not found!";

    Ref<Button> btnSearch;
    Ref<InputField> iFTeamName;
    Ref<Button> btnClearIFTeamName;
    Ref<Object> hint;  // Until the first answer.

    void OnBtnSearchClicked();
    void OnTeamSearched(const std::vector<TeamInfo>& teams);
    void OnIFTeamNameEndEdit(std::string text) { _searchText = std::move(text); }
    void OnBtnClearIFTeamNameClicked();

private:
    std::string _searchText;
    std::string _prevSearchText;  // The last search sent, forgotten when it fails.
};

}  // namespace Systems
