/*
 * Shows the league's standing in the menu, as a rank on a button and as a full board. Both views
 * read the static data of LeagueLeaderboardManager and redraw when it raises OnDataUpdated. The
 * button creates the board at the first click and later only shows it again, so the board keeps
 * its rows and listeners while it is closed.
 */
#include "social/league/league_views.h"

#include "core/connection/connection_state_manager.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "level/records/play_mode_manager.h"
#include "social/league/league_activate_manager.h"
#include "social/league/league_leaderboard_manager.h"

namespace Systems {
namespace {

using League = LeagueLeaderboardManager;
constexpr int kPlaces = League::ScoresToRetrieve;

}  // namespace

void LeagueLeaderboardCell::BindData(const LeagueLeaderboardCellData& cellData) {
    // Rank 21 stands for a player off the board and is shown as beyond 20, not as an exact place.
    cellData.rank > kPlaces ? row.SetBeyond(kPlaces) : row.SetRank(cellData.rank);
    row.SetOwned(cellData.isUser);
    row.name->SetText(cellData.playerName);
    row.score->SetNumber(cellData.score);

    const auto& rewards = LeagueRewardManager::LeagueRewards;
    const auto prize = rewards.find(cellData.rank);
    // A prize is shown only if the rank has one and its type has an icon; SetReward is not called
    // otherwise.
    const bool hasPrize = prize != rewards.end() && RewardIcon(prize->second.type);
    reward->object.SetActive(hasPrize);
    if (hasPrize) reward->SetReward(prize->second.type, prize->second.amount);
}

void LeagueLeaderboardPanel::Start() {
    League::OnDataUpdated.Subscribe(*this, &LeagueLeaderboardPanel::BuildRows);
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(*this, [this] { BuildRows(); });
    exitButton->onClick.Subscribe(*this, [this] {
        UIManager::ClickFeedback();
        // Hides the board without destroying it, since the rank button holds on to it for the next
        // click.
        object.SetActive(false);
    });
    ownRowButton->onClick.Subscribe(*this, [this] {
        UIManager::ClickFeedback();
        // The index is valid here because BuildRows enables this button only after it has found
        // the player's row.
        scrollRect->FocusOn(_rows.at(_ownRowIndex)->object);
    });
    // The data may have arrived before the board was opened, so it does not wait for the next
    // update.
    BuildRows();
}

void LeagueLeaderboardPanel::BuildRows() {
    const bool hasArrived = League::UserIndex != League::kNotArrived;
    const bool isOnline = ConnectionStateManager::IsOnline();
    // Loading and offline show only before the first data. If the connection drops later, the last
    // known board stays.
    loadingIndicator->SetActive(!hasArrived && isOnline);
    offlineNotice->SetActive(!hasArrived && !isOnline);
    ownRow->object.SetActive(hasArrived);
    // Starts from the saved score at rank 21; the loop replaces this if the player is among the
    // best.
    ownRow->BindData({kPlaces + 1, Player().leagueProgression.scoreCurrent, UserInfo::GetPlayerName(), true});
    ownRowButton->SetInteractable(false);

    const int count = std::min<int>(League::LeagueTopRanks.size(), kPlaces);
    for (int i = 0; i < count; ++i) {
        const LeagueLeaderboardEntry& entry = League::LeagueTopRanks[i];
        const LeagueLeaderboardCellData data{i + 1, entry.OrderValue, entry.DisplayName,
                                             UserInfo::CheckIsUser(entry.ID)};
        GenerateCell(i).BindData(data);
        if (!data.isUser) continue;
        ownRow->BindData(data);
        ownRowButton->SetInteractable(true);
        _ownRowIndex = i;
    }
    // Rows are reused and never removed: if 20 were made and 12 entries remain, rows 12 to 19 are
    // hidden.
    for (int i = 0; i < std::ssize(_rows); ++i) _rows[i]->object.SetActive(i < count);
    emptyNotice->SetActive(hasArrived && count == 0);
}

// Makes at most one row per call, so the indexes must be asked for in order from 0, as BuildRows
// does.
LeagueLeaderboardCell& LeagueLeaderboardPanel::GenerateCell(int index) {
    if (index == std::ssize(_rows))
        _rows.push_back(Instantiate<LeagueLeaderboardCell>(rowTemplate, *scrollRect->content));
    return *_rows[index];
}

void LeagueLeaderboardButton::Awake() {
    League::OnDataUpdated.Subscribe(*this, &LeagueLeaderboardButton::ShowRank);
    LeagueActivateManager::OnLeagueStarted.Subscribe(*this, &LeagueLeaderboardButton::Register);
    LeagueActivateManager::OnLeagueEnded.Subscribe(*this, &LeagueLeaderboardButton::Unregister);
    button->onClick.Subscribe(*this, &LeagueLeaderboardButton::OpenBoard);
}

void LeagueLeaderboardButton::Start() {
    // Sets the first state from the play mode; after that the subscriptions made in Awake change
    // it.
    PlayModeManager::IsRound() ? Register() : Unregister();
}

void LeagueLeaderboardButton::Register() {
    leagueContent->SetActive(true);
    ShowRank();
}

// UserIndex counts from 0, so 0 reads "Rank: 1", 19 reads "Rank: 20", and 20, for a player off the
// board, reads "Rank: +20".
void LeagueLeaderboardButton::ShowRank() {
    const bool hasArrived = League::UserIndex != League::kNotArrived;
    loadingIndicator->SetActive(!hasArrived);
    if (!hasArrived) {
        rankText->SetText("Rank: ");
    } else if (League::UserIndex >= kPlaces) {
        rankText->SetText("Rank: +{0}", kPlaces);
    } else {
        rankText->SetText("Rank: {0}", League::UserIndex + 1);
    }
}

void LeagueLeaderboardButton::OpenBoard() {
    UIManager::ClickFeedback();
    if (!_popup) _popup = UIManager::Instance()->InstantiatePopup(popupTemplate);
    _popup->SetActive(true);
}

}  // namespace Systems
