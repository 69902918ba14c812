// The league in the menu: the rank button, and the board it opens.
#pragma once

#include "economy/rewards/booster_view.h"
#include "social/boards/board_pieces.h"

namespace Systems {

struct LeagueLeaderboardCellData {
    int rank = 0;
    int score = 0;
    std::string playerName;
    bool isUser = false;
};

class LeagueLeaderboardCell : public Component {
public:
    BoardRow row;
    Ref<BoosterView> reward;

    void BindData(const LeagueLeaderboardCellData& cellData);
};

class LeagueLeaderboardPanel : public Component {
public:
    Ref<Button> exitButton;
    Ref<Button> ownRowButton;
    Ref<ScrollView> scrollRect;
    Template rowTemplate;
    Ref<LeagueLeaderboardCell> ownRow;
    Ref<Object> loadingIndicator;
    Ref<Object> emptyNotice;    // Shown while nobody has scored.
    Ref<Object> offlineNotice;  // Shown in place of the loading indicator while there is no connection.

private:
    void Start() override;
    void BuildRows();
    LeagueLeaderboardCell& GenerateCell(int index);

    std::vector<Ref<LeagueLeaderboardCell>> _rows;
    int _ownRowIndex = 0;
};

// It sits on an object that stays shown, and shows its content only during a league.
class LeagueLeaderboardButton : public Component {
public:
    Ref<Button> button;
    Ref<Object> leagueContent;
    Ref<Object> loadingIndicator;
    Ref<Text> rankText;
    Template popupTemplate;

private:
    void Awake() override;
    void Start() override;
    void Register();
    void Unregister() { leagueContent->SetActive(false); }
    void ShowRank();
    void OpenBoard();

    Ref<Object> _popup;
};

}  // namespace Systems
