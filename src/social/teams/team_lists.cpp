/*
 * Shows teams as rows, either the list fetched on opening or the answer to a search by name. Both
 * panels hand their teams to SetTeams, which replaces the rows and sets the two notices, and a
 * tapped row's id goes out through TeamViewSelected. A failed fetch is tried again after a short
 * wait while online; a failed search waits for the player.
 */
#include "social/teams/team_lists.h"

#include "core/common/game_constants.h"
#include "core/connection/connection_state_manager.h"
#include "core/panels/generic_flying_text.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "kit/kit.h"
#include "meta/rename/badge_view.h"
#include "social/boards/board_pieces.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {
namespace {

constexpr int kMostRanked = 100;
constexpr size_t kShortestSearch = 3;

}  // namespace

void BaseTeamView::SetView(int rankNumber, const TeamInfo& team, bool isOwnedByPlayer) {
    _teamId = team.ID;
    SetRank(rankNumber);
    name->SetText(team.DisplayName);
    SetMemberStatus(team.TeamCapacity(), GameConstants::MAXTEAMCAPACITY);
    score->SetNumber(team.OrderValue);
    background->sprite = Kit::Skin("card", isOwnedByPlayer ? Kit::kGreen : Kit::kPaper);
    // Setting the view again would otherwise add a second badge over the first.
    DestroyChildren(*badgeParent);
    AddBadgeView(*badgeParent, Place::Fill(), TeamsUIManager::GetBadgeIndex(team.TeamBadge));
}

void BaseTeamView::SetRank(int rankNumber) {
    // A rank of 0 or less counts as 1. Above 100 the number gets a plus: 100 gives "100", 101
    // gives "+101".
    rankNumber = std::max(rankNumber, 1);
    rank->SetText(rankNumber > kMostRanked ? fmt::format("+{}", rankNumber) : std::to_string(rankNumber));
    const bool hasMedal = rankNumber <= kMedalCount;
    medal->object.SetActive(hasMedal);
    if (hasMedal) medal->sprite = fmt::format("social/medal_{}", rankNumber);
}

void BaseTeamView::SetMemberStatus(int current, int max) {
    memberStatus->SetText("{0}/{1}", current, max);
}

void TeamListPanel::SetTeams(const std::vector<TeamInfo>& teams) {
    ClearViews();
    for (size_t i = 0; i < teams.size(); ++i) {
        auto& row = Instantiate<BaseTeamView>(teamRow, *contentParent);
        // The rank is just the place in the list, from 1.
        row.SetView(static_cast<int>(i) + 1, teams[i], false);
        row.Selected.Subscribe(*this, [this](const std::string& id) { TeamViewSelected(id); });
        _teamViews.push_back(row);
    }
    emptyNotice->SetActive(teams.empty());
    offlineNotice->SetActive(false);
}

void TeamListPanel::ClearViews() {
    for (const Ref<BaseTeamView>& view : _teamViews) {
        if (view) view->DeActivate();
    }
    _teamViews.clear();
}

void TeamJoinPanel::Start() {
    TeamListPanel::Start();
    RequestTeams();
}

void TeamJoinPanel::RequestTeams() {
    TeamsUIManager::Instance()->GetTeams(Guarded(*this, &TeamJoinPanel::SetTeams),
                                         Guarded(*this, &TeamJoinPanel::OnTeamsFailed));
}

void TeamJoinPanel::OnTeamsFailed() {
    // No teams at all answers as a failure too: the list says so.
    const bool isOnline = ConnectionStateManager::IsOnline();
    emptyNotice->SetActive(isOnline && _teamViews.empty());
    offlineNotice->SetActive(!isOnline && _teamViews.empty());
    if (!isOnline) return;
    _retry.Stop();
    // Up to three retries follow the first request: the count is 0, 1 and 2 at the failures that
    // start one, and at 3 the panel gives up. A failure while offline returns earlier and uses up
    // none.
    if (_retryCount > maxRetryCount - 1) return Log::Error("Max retry count reached. Aborting.");
    _retry = RetryAfterDelay();
    Log::Error("Failed! Retry count: {}", _retryCount);
    ++_retryCount;
}

Routine TeamJoinPanel::RetryAfterDelay() {
    co_await Seconds(kRetryDelay);
    RequestTeams();
}

void TeamSearchPanel::OnBtnSearchClicked() {
    // A field still in focus may not have reported its end of edit, so its text is read directly;
    // otherwise the last reported text counts.
    const std::string text = iFTeamName->IsFocused() ? iFTeamName->GetText() : _searchText;
    _searchText = text;
    if (text.empty()) return GenericFlyingText::Show(TeamsConstants::TEAM_NAME_EMPTY);
    if (CharacterCount(text) < kShortestSearch)
        return GenericFlyingText::Show(TeamsConstants::TEAM_NAME_ATLEAST_3CHAR);
    if (text == _prevSearchText) return;
    // Noted before the answer, so a second tap while the search runs sends nothing; a failure
    // clears it, and the same words can be sent again.
    _prevSearchText = text;
    TeamsUIManager::Instance()->SearchTeamsByName(
        text, Guarded(*this, &TeamSearchPanel::OnTeamSearched),
        Guarded(*this, [](TeamSearchPanel& panel) { panel._prevSearchText.clear(); }));
}

void TeamSearchPanel::OnTeamSearched(const std::vector<TeamInfo>& teams) {
    if (teams.empty()) GenericFlyingText::Show(TEAMS_NOT_FOUND);
    hint->SetActive(false);
    SetTeams(teams);
}

void TeamSearchPanel::OnBtnClearIFTeamNameClicked() {
    iFTeamName->SetText("");
    // Cleared along with the field, as a search reads this copy when the field is not in focus.
    _searchText.clear();
}

}  // namespace Systems
