// Making a team, and the owner's changes to one: name, words, badge and the level a joining player must pass.
#pragma once

#include "core/panels/base_panel.h"
#include "engine/object/template.h"
#include "engine/text/input_field.h"
#include "engine/ui/button.h"
#include "meta/rename/badge_view.h"
#include "social/records/team_utils.h"

namespace Systems {

// Every badge, to choose one.
class TeamBadgesPanel : public BasePanel {
public:
    Event<int> Selected;

    void OnBadgeViewSelected(int index);
    void OnBtnCloseClicked();
    TeamBadgesPanel() { isKept = false; }  // Made for one showing.
};

class TeamCreatePanel : public InnerPanel {
public:
    Ref<InputField> iFTeamName;
    Ref<InputField> iFDescription;
    Ref<Object> badgeContentParent;
    Ref<Text> txtRequiredLevel;
    Ref<Button> btnCreate;
    Template teamBadgesPanel;

    void OnBtnCreateClicked();
    void OnTeamCreated() { DeActivate(); }
    void OnTeamCreateFailed(TeamsState state);
    void OnBtnBrowseBadgeClicked();
    void OnTeamBadgeSelected(int index);
    void OnIFTeamNameEndEdit(std::string text) { _teamName = std::move(text); }
    void OnIFDescriptionEndEdit(std::string text) { _teamDescription = std::move(text); }
    void OnBtnRequiredLevelDecreaseClicked();
    void OnBtnRequiredLevelIncreaseClicked();
    void UpdateCurrentRequiredLevel();
    void UpdateTeamBadge();
    TeamCreatePanel() { isKept = false; }  // Made for one showing.

    void OnEnable() override;

private:
    std::string _teamName;
    std::string _teamDescription;
    int _selectedBadgeIndex = 0;
    int _currentRequiredLevel = 0;
    Ref<BadgeView> _currentBadge;
};

// The owner's popup. It saves nothing until the team has arrived.
class TeamEditPanel : public BasePanel {
public:
    Ref<Object> badgeParent;
    Ref<Text> txtTeamName;  // Shown literally.
    Ref<InputField> iFDescription;
    Ref<Text> txtRequiredLevel;
    Ref<Button> btnSave;
    Template teamBadgesPanel;

    void UpdateBadge();
    void OnBtnBadgeClicked();
    void OnTeamBadgeSelected(int index);
    void OnBtnCloseClicked();
    void OnIFDescriptionEndEdit(std::string text) { _description = std::move(text); }
    void OnBtnDecreaseReqiredLevelClicked();
    void OnBtnIncreaseReqiredLevelClicked();
    void UpdateCurrentRequiredLevel();
    void OnBtnSaveClicked();
    TeamEditPanel() { isKept = false; }  // Made for one showing.

    void Awake() override;

private:
    void OnTeamArrived(const TeamInfo& team);

    bool _hasTeam = false;
    std::string _badgeID;
    std::string _description;
    int _currentRequiredLevel = 0;
    Ref<BadgeView> _currentBadgeView;
};

}  // namespace Systems
