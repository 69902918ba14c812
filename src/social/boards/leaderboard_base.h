// One player board that stands by itself, with the player's own cell pinned below it. It also asks a player
// who comes back to the menu for a name. No scene shows one: the leaderboard page has boards of its own.
#pragma once

#include "social/boards/board.h"
#include "social/boards/board_pieces.h"

namespace Systems {

struct LeaderboardCellData {
    int rank = 0;
    std::string name;
    int level = 0;
    bool isUser = false;
};

class LeaderboardCell : public Component {
public:
    BoardRow row;

    void BindData(const LeaderboardCellData& cellData);
    // For a player who is not among the list's topListCount.
    void SetLowLevelPlayerCell(const LeaderboardCellData& cellData, int topListCount);
};

class LeaderboardBase : public Component, public ListSource {
public:
    static constexpr int UPDATE_USERNAME_LEVEL_TRESHOLD = 8;

    Ref<RecyclingList> scrollRect;
    Ref<LeaderboardCell> playerCell;
    Ref<Button> playerCellButton;
    Ref<Object> loadingAnimation;
    LeaderboardType leaderboardType = LeaderboardType::global;

    void GenerateLeaderboard();
    int GetCellCount() const override { return data.size(); }
    void SetCell(Object& cell, int index) override { cell.Get<LeaderboardCell>()->BindData(data.at(index)); }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override { GenerateLeaderboard(); }

    void Bind(const BoardList& entries);
    void ShowPlayerCell();
    void OnLeaderboardUpdated(LeaderboardType type);
    void OnPlayerNameChanged();
    Routine PromptForName();

    static inline bool _firstOpen = true;
    std::vector<LeaderboardCellData> data;
    std::optional<int> _userDataIdx;
};

LeaderboardBase& AddPlayerBoardList(Object& root, LeaderboardType type);

}  // namespace Systems
