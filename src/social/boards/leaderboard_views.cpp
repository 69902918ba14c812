/*
 * Fills and builds the rows of the player and team boards. The base SetView sets what both kinds
 * share, and each subclass then casts the entry to its own record type for the rest. The same row
 * is bound repeatedly, so each binding has to overwrite what the last one left. The Add functions
 * create a row's parts and store the references that SetView uses.
 */
#include "social/boards/leaderboard_views.h"

#include "core/common/game_constants.h"
#include "engine/base/strings.h"
#include "social/records/leaderboard_entry.h"
#include "social/records/team_info.h"

namespace Systems {

void LeaderboardViewBase::Awake() {
    if (auto* button = object.Get<Button>())
        button->onClick.Subscribe(*this, [this] { Selected({ID, GetPosition()}); });
}

void LeaderboardViewBase::SetView(int rank, const LeaderboardEntryBase& entry, bool isOwnedByPlayer) {
    ID = entry.ID;
    SetOwnership(isOwnedByPlayer);
    SetRank(rank);
    SetDisplayName(entry.DisplayName);
    SetOrderValue(entry.OrderValue);
}

void LeaderboardViewBase::SetRank(int rank) {
    Rank = rank;
    row.SetRank(rank);
}

void LeaderboardViewBase::SetOrderValue(int value) {
    if (row.score) row.score->SetNumber(value);
}

void LeaderboardViewBase::SetOwnership(bool isOwnedByPlayer) {
    IsOwnedByPlayer = isOwnedByPlayer;
    row.SetOwned(isOwnedByPlayer);
}

void LeaderboardPlayerView::SetView(int rank, const LeaderboardEntryBase& entry, bool isOwnedByPlayer) {
    LeaderboardViewBase::SetView(rank, entry, isOwnedByPlayer);
    // A cast to a reference throws std::bad_cast for any other entry type, so this view can be
    // given nothing but player entries.
    const auto& player = dynamic_cast<const LeaderboardEntry&>(entry);
    leagueScoreText->SetNumber(player.LeagueScore);
    leagueScoreObject->SetActive(player.LeagueScore > 0);
    SetGoldenPassName(player.HasGoldenPass());
}

void LeaderboardPlayerView::SetRank(int rank) {
    LeaderboardViewBase::SetRank(rank);
    // Rank keeps the real number while the row shows that it lies past kLastRank.
    if (rank > kLastRank) row.SetBeyond(kLastRank);
}

void LeaderboardPlayerView::SetGoldenPassName(bool status) {
    // The row's own look comes first; the golden name is laid over it, and a row that is reused starts
    // afresh.
    row.SetOwned(IsOwnedByPlayer);
    // A false status needs no call, since SetOwned has just restored the row's own look.
    if (status) goldenName->UpdateGoldenTextStatus(true);
}

void LeaderboardTeamView::SetView(int rank, const LeaderboardEntryBase& entry, bool isOwnedByPlayer) {
    LeaderboardViewBase::SetView(rank, entry, isOwnedByPlayer);
    const auto& team = dynamic_cast<const TeamInfo&>(entry);
    memberCount->SetText("{0}/{1}", team.TeamCapacity(), GameConstants::MAXTEAMCAPACITY);
    memberCount->SetStyle(Kit::StyleOn(isOwnedByPlayer ? Kit::kGreen : Kit::kPaper));
    // Badge text that does not parse as an integer gives badge 0.
    badge->SetIndex(ParseInteger(team.TeamBadge).value_or(0));
}

// The button is added before the view, because the view's Awake looks for one to subscribe to.
LeaderboardTeamView& AddTeamView(Object& root) {
    constexpr float kBadgeSize = 112;
    root.Add<Button>();  // A team's row leads to its page.
    auto& view = root.Add<LeaderboardTeamView>();
    view.row = AddBoardRow(root, "icons/star", 300, 300);
    view.badge = AddBadgeView(*view.row.card, Place::Left({230, 0}, {kBadgeSize, kBadgeSize}), 0);
    view.row.name->object.SetPlace(Place::Fill({300, 24, 300, 66}));
    view.memberCount = Kit::Body(*view.row.card, Place::BottomLeft({400, 50}, {200, 44}), "", 36)
                           .Align(TextAlign::Left)
                           .SingleLine();
    return view;
}

LeaderboardPlayerView& AddPlayerView(Object& root) {
    auto& view = root.Add<LeaderboardPlayerView>();
    view.row = AddBoardRow(root, "icons/crown", 170, 400);
    const auto league =
        Kit::Reward(*view.row.card, Place::Right({-340, 8}, {96, 96}), "social/league_shield");
    view.leagueScoreObject = league.object;
    view.leagueScoreText = league.label;
    view.goldenName = view.row.name->object.Add<TxtSeasonalPassActivated>();
    // The golden style works on the row's own name label, so the row must be built first.
    view.goldenName->text = view.row.name;
    return view;
}

}  // namespace Systems
