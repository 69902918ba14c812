// The rows that show board entries.
#pragma once

#include "events/seasonal_pass/seasonal_pass_side_panels.h"
#include "meta/rename/badge_view.h"
#include "social/boards/board_pieces.h"
#include "social/records/leaderboard_entry_base.h"

namespace Systems {

struct LeaderboardEventData {
    std::string SelectedID;
    Vec3 Position{0};
};

// Its object carries a Button if the row answers taps.
class LeaderboardViewBase : public Component {
public:
    BoardRow row;
    Event<LeaderboardEventData> Selected;
    bool IsOwnedByPlayer = false;
    int Rank = 0;
    std::string ID;

    virtual void SetView(int rank, const LeaderboardEntryBase& entry, bool isOwnedByPlayer);
    virtual void SetRank(int rank);
    void SetDisplayName(const std::string& name) { row.name->SetText(name); }
    void SetOrderValue(int value);
    void SetOwnership(bool isOwnedByPlayer);
    virtual Vec3 GetPosition() const { return Vec3(0); }
    void DeActivate() { Destroy(object); }

    void Awake() override;
};

class LeaderboardPlayerView : public LeaderboardViewBase {
public:
    static constexpr int kLastRank = 100;

    Ref<Object> leagueScoreObject;
    Ref<Text> leagueScoreText;
    Ref<TxtSeasonalPassActivated> goldenName;  // On the row's name.

    void SetView(int rank, const LeaderboardEntryBase& entry, bool isOwnedByPlayer) override;
    void SetRank(int rank) override;
    void SetGoldenPassName(bool status);
};

// A team on the team board, with its badge and how many it has of the members it may have.
class LeaderboardTeamView : public LeaderboardViewBase {
public:
    Ref<BadgeView> badge;
    Ref<Text> memberCount;

    void SetView(int rank, const LeaderboardEntryBase& entry, bool isOwnedByPlayer) override;
    Vec3 GetPosition() const override { return badge->object.Position(); }
};

LeaderboardPlayerView& AddPlayerView(Object& root);
LeaderboardTeamView& AddTeamView(Object& root);

}  // namespace Systems
