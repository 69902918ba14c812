/*
 * Runs the forms for creating and editing a team and the badge chooser that both open. Each form
 * keeps its choices in its own fields and redraws from them after a change, and nothing goes to
 * TeamsUIManager until Create or Save is clicked. The chooser reports the picked index through its
 * Selected event and closes itself. The edit form first has to receive the team, since its fields
 * start from the team's stored values.
 */
#include "social/teams/team_forms.h"

#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/strings.h"
#include "meta/rename/update_username_panel.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {
namespace {

constexpr size_t kShortestName = 3;

bool HasChosenName() {
    // A change count of 0 means the player has not picked a name yet.
    return Player().userInfo.playerNameChangeCount > 0;
}

void OpenRename() {
    if (const auto ui = UIManager::Instance()) ui->InstantiatePopup(UpdateUsernamePanel::Source());
}

BadgeView& ShowBadge(Object& parent, Ref<BadgeView>& shown, int index) {
    // The former view is put away before its reference is overwritten, or it would stay on screen
    // under the new badge with nothing left pointing to it.
    if (shown) shown->DeActivate();
    shown = AddBadgeView(parent, Place::Fill(), index);
    return *shown;
}

// What was typed last, whether or not its editing has ended yet.
std::string Typed(const InputField& field, const std::string& ended) {
    return field.IsFocused() ? field.GetText() : ended;
}

}  // namespace

void TeamBadgesPanel::OnBadgeViewSelected(int index) {
    UIManager::ClickFeedback();
    // Subscribers get the index before the chooser closes.
    Selected(index);
    DeActivate();
}

void TeamBadgesPanel::OnBtnCloseClicked() {
    DeActivate();
}

void TeamCreatePanel::OnEnable() {
    InnerPanel::OnEnable();
    // The level and badge are drawn again from the fields each time the panel is enabled, so
    // earlier choices show up again.
    UpdateCurrentRequiredLevel();
    UpdateTeamBadge();
}

void TeamCreatePanel::UpdateTeamBadge() {
    ShowBadge(*badgeContentParent, _currentBadge, _selectedBadgeIndex);
}

void TeamCreatePanel::UpdateCurrentRequiredLevel() {
    txtRequiredLevel->SetNumber(_currentRequiredLevel);
}

void TeamCreatePanel::OnBtnRequiredLevelDecreaseClicked() {
    _currentRequiredLevel = TeamsUIManager::GetPrevRequiredLevel(_currentRequiredLevel);
    UpdateCurrentRequiredLevel();
}

void TeamCreatePanel::OnBtnRequiredLevelIncreaseClicked() {
    _currentRequiredLevel = TeamsUIManager::GetNextRequiredLevel(_currentRequiredLevel);
    UpdateCurrentRequiredLevel();
}

void TeamCreatePanel::OnBtnBrowseBadgeClicked() {
    auto& chooser = Instantiate<TeamBadgesPanel>(teamBadgesPanel, BaseCanvas::Instance()->object);
    chooser.Selected.Subscribe(*this, &TeamCreatePanel::OnTeamBadgeSelected);
}

void TeamCreatePanel::OnTeamBadgeSelected(int index) {
    _selectedBadgeIndex = index;
    UpdateTeamBadge();
}

void TeamCreatePanel::OnBtnCreateClicked() {
    // A player without a chosen name is sent to the rename popup first, and no team is created by
    // this click.
    if (!HasChosenName()) return OpenRename();
    // Blanks alone are no name, so the name is trimmed before it is judged.
    const std::string typed = Typed(*iFTeamName, _teamName);
    const std::string name(Trim(typed));
    if (name.empty()) return GenericFlyingText::Show(TeamsConstants::TEAM_NAME_EMPTY);
    // The trimmed name is measured, so " ab " counts as two characters and is refused.
    if (CharacterCount(name) < kShortestName)
        return GenericFlyingText::Show(TeamsConstants::TEAM_NAME_ATLEAST_3CHAR);
    // The badge travels as text, the index 4 as "4", which is also the form in which TeamInfo
    // stores it.
    TeamsUIManager::Instance()->CreateTeam(
        name, _currentRequiredLevel, Typed(*iFDescription, _teamDescription),
        std::to_string(_selectedBadgeIndex), Guarded(*this, &TeamCreatePanel::OnTeamCreated),
        Guarded(*this, &TeamCreatePanel::OnTeamCreateFailed));
}

void TeamCreatePanel::OnTeamCreateFailed(TeamsState state) {
    // Other failure states show no message here.
    if (state == TeamsState::CREATENEWTEAMFAILED) GenericFlyingText::Show(TeamsConstants::CREATE_TEAM_FAILED);
}

void TeamEditPanel::Awake() {
    BasePanel::Awake();
    // Save stays off until OnTeamArrived has filled the form, so that empty fields can't overwrite
    // the team's values.
    btnSave->SetInteractable(false);
    TeamsUIManager::Instance()->GetTeamContent(TeamsManager::GetOwnTeamID(),
                                               Guarded(*this, &TeamEditPanel::OnTeamArrived));
}

void TeamEditPanel::OnTeamArrived(const TeamInfo& team) {
    _hasTeam = true;
    btnSave->SetInteractable(true);
    txtTeamName->SetText(team.DisplayName);
    iFDescription->SetText(team.Description);
    // Kept beside the input field so that saving without touching the text sends the old
    // description again.
    _description = team.Description;
    _currentRequiredLevel = team.RequiredLevel;
    UpdateCurrentRequiredLevel();
    _badgeID = team.TeamBadge;
    UpdateBadge();
}

void TeamEditPanel::UpdateBadge() {
    // The badge is held as its stored text, and GetBadgeIndex turns it into an index for display.
    // OnTeamBadgeSelected converts the other way.
    ShowBadge(*badgeParent, _currentBadgeView, TeamsUIManager::GetBadgeIndex(_badgeID));
}

void TeamEditPanel::OnBtnBadgeClicked() {
    auto& chooser = Instantiate<TeamBadgesPanel>(teamBadgesPanel, *object.Parent());
    chooser.Selected.Subscribe(*this, &TeamEditPanel::OnTeamBadgeSelected);
}

void TeamEditPanel::OnTeamBadgeSelected(int index) {
    _badgeID = std::to_string(index);
    UpdateBadge();
}

void TeamEditPanel::UpdateCurrentRequiredLevel() {
    txtRequiredLevel->SetNumber(_currentRequiredLevel);
}

void TeamEditPanel::OnBtnDecreaseReqiredLevelClicked() {
    // This changes the form's own value. The team keeps its old level until Save.
    _currentRequiredLevel = TeamsUIManager::GetPrevRequiredLevel(_currentRequiredLevel);
    UpdateCurrentRequiredLevel();
}

void TeamEditPanel::OnBtnIncreaseReqiredLevelClicked() {
    _currentRequiredLevel = TeamsUIManager::GetNextRequiredLevel(_currentRequiredLevel);
    UpdateCurrentRequiredLevel();
}

void TeamEditPanel::OnBtnSaveClicked() {
    // Before the team is known there is nothing to keep but its old values.
    if (!_hasTeam) return;
    // Level, description and badge are sent together, whether or not each was changed. The panel
    // then closes without showing the outcome.
    TeamsUIManager::Instance()->UpdateTeamInfo(TeamsManager::GetOwnTeamID(), _currentRequiredLevel,
                                               Typed(*iFDescription, _description), _badgeID);
    DeActivate();
}

void TeamEditPanel::OnBtnCloseClicked() {
    DeActivate();
}

}  // namespace Systems
