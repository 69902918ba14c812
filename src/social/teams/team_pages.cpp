/*
 * Fills the shared badge map, runs a creation form with a ladder of required levels, and shows the
 * player's own team as text. The form's level index and badge are static, so they outlive a page:
 * Start shows the index left from before but resets the badge. The own-team page makes a fresh
 * query on enable, whose callback either fills the texts or reports the team as missing, and stops
 * it on disable.
 */
#include "social/teams/team_pages.h"

#include "core/panels/generic_flying_text.h"
#include "core/record/player_data_state.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {

void TeamBadgeData::Awake() {
    if (badgeList.empty()) return;
    defaultBadge = badgeList.front();
    if (!BadgeDictionary.empty()) return;
    // A repeated id keeps its first sprite, since emplace leaves an existing key alone.
    for (const TeamBadge& entry : badgeList) BadgeDictionary.emplace(entry.id, entry.image->sprite);
}

void TeamsCreatePage::Start() {
    SelectBadge(TeamBadgeData::defaultBadge);
    ShowRequiredLevel();
}

void TeamsCreatePage::SelectBadge(const TeamBadge& chosen) {
    badge = chosen.id;
    if (chosen.image) badgePreview->sprite = chosen.image->sprite;
}

void TeamsCreatePage::IncreaseRequiredLevel() {
    const int last = static_cast<int>(std::size(TeamsUIManager::requiredLevels)) - 1;
    if (requiredLevelIndex >= last) return;
    const int next = TeamsUIManager::requiredLevels[requiredLevelIndex + 1];
    // A required level equal to the player's own is allowed. A refused step leaves the index and
    // the text as they were.
    if (Player().level < next) {
        GenericFlyingText::Show(fmt::format(TeamsUIManager::REQUIRED_LEVEL_LIMIT, next));
        return;
    }
    ++requiredLevelIndex;
    ShowRequiredLevel();
}

void TeamsCreatePage::DecreaseRequiredLevel() {
    if (requiredLevelIndex <= 0) return;
    --requiredLevelIndex;
    ShowRequiredLevel();
}

void TeamsCreatePage::ShowRequiredLevel() const {
    requiredLevelText->SetText("{0}", TeamsUIManager::requiredLevels[requiredLevelIndex]);
}

void TeamsMyTeamPage::OnEnable() {
    _teamInfoCommand = std::make_unique<TeamInfoCommand>(UserInfo::GetTeamId());
    _teamInfoCommand->teamInfoCallback = [this](const std::optional<TeamInfo>& team) {
        OnTeamInfoReceived(team);
    };
    _teamInfoCommand->Execute();
}

void TeamsMyTeamPage::OnDisable() {
    if (_teamInfoCommand) _teamInfoCommand->DeactivateValueListener();
}

void TeamsMyTeamPage::OnTeamInfoReceived(const std::optional<TeamInfo>& team) {
    if (!team) return TeamsPageStateManager::UpdateTeamsState(TeamsState::TEAMDOESNOTEXIST);
    SetMyTeam(*team);
}

void TeamsMyTeamPage::SetMyTeam(const TeamInfo& team) const {
    nameText->SetText(team.DisplayName);
    badgeText->SetText(team.TeamBadge);
    descriptionText->SetText(team.Description);
    requiredLevelText->SetNumber(team.RequiredLevel);
}

}  // namespace Systems
