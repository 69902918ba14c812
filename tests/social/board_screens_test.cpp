// The leaderboard page and the league, by tapping.
#include "core/navigation/navigation_controller.h"
#include "core/record/player_data_state.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "kit/theme.h"
#include "level/records/play_mode_manager.h"
#include "platform/online/online.h"
#include "social/boards/leaderboard_base.h"
#include "social/boards/leaderboard_manager.h"
#include "social/boards/leaderboard_ui_manager.h"
#include "social/boards/leaderboard_views.h"
#include "social/league/league_activate_manager.h"
#include "social/league/league_leaderboard_manager.h"
#include "social/league/league_rounds.h"
#include "social/league/league_views.h"
#include "social/records/leaderboard_entry.h"
#include "social/records/team_info.h"
#include "support/game_test.h"

namespace Systems {
namespace {

// Drives the real menu by taps and reads the result off the screen. A test first writes rivals,
// teams or league entries into the online database in the game's own record format, then opens the
// Ranks page or the league panel and compares names, ranks, medals and prizes. PutRivals fills the
// players' board and OpenBoards brings it up; the team tests build on both through a derived
// fixture. Records are mostly written before the page is opened, because a board that is being
// read does not change under its reader.
class BoardScreens : public GameTest {
protected:
    // "rival 1" is the lowest.
    static void PutRivals(int count) {
        // Rival i scores 10 * i, so the highest number leads. The finished board is written in one
        // go over the whole "leaderboard" node, so whatever stood there before, the player's own
        // entry included, is gone afterwards.
        Json board;
        for (int i = 1; i <= count; ++i) {
            const std::string id = fmt::format("r{}", i);
            // Every fourth rival holds the pass: with four rivals that is rival 4 alone, the
            // number that the test of golden names counts on.
            const Json data = Json::Object({{"GoldenPassActivation", i % 4 == 0}});
            board.Set(id,
                      LeaderboardEntry({.playerName = fmt::format("rival {}", i)}, 10 * i, id, data, i % 3)
                          .ToDictionary());
        }
        Online::WriteDatabase("default", "leaderboard", board);
    }
    void OpenBoards() {
        // One second for the menu to settle before the tap, and below another for the page to load
        // its board.
        Wait(1);
        Tap("Ranks");
        Wait(1);
    }
};

TEST_F(BoardScreens, AFullBoardPinsTheOwnRowAndJumps) {
    StartInMenu({.record = R"({"level":6})"});
    PutRivals(150);
    // Has to follow PutRivals, which would write over it. Only the name of r149 changes, so the
    // row keeps its place, and the colour tag in it is expected on screen as plain characters.
    Online::WriteDatabase("default", "leaderboard/r149/User_Name", "<color=#ff0000>Мира");
    OpenBoards();
    // The player has no entry among the hundred rows, so the pinned row says "+100" where a place
    // would stand.
    EXPECT_TRUE(Shows("rival 150") && Shows("<color=#ff0000>Мира") && Shows("+100"));
    // A tap on the pinned row scrolls to the foot of the list. Of 150 rivals the best hundred are
    // listed, 150 down to 51, so rival 51 is the last row.
    Tap("OwnRow");
    Wait(1);
    EXPECT_TRUE(Shows("rival 51"));
    Tap("JumpToTop");
    Wait(1);
    EXPECT_TRUE(Shows("rival 150"));

    Tap("Local");
    Wait(0.2f);
    EXPECT_FALSE(Shows("rival 150") || Shows("+100")) << "an empty board keeps nothing of the last one";
    // One level write also puts the player on the board of their country, so the empty Local side
    // fills while it is open.
    LeaderboardManager::WriteLeaderBoardEntryForLevel(5);
    UntilText(UserInfo::GetPlayerName());
}

TEST_F(BoardScreens, TheNamesOfPassHoldersAreGoldenAndTheOwnTurnsSoOnThePurchase) {
    StartInMenu({.record = R"({"level":40})"});
    PutRivals(4);
    OpenBoards();
    // Looks a row up by its object name and reads the style of the name in it. The row has to
    // exist by then, as nothing here checks the lookup.
    const auto nameStyle = [](std::string_view row) {
        return Scenes::Current().Find(row)->GetInChildren<LeaderboardPlayerView>()->row.name->GetStyle();
    };
    EXPECT_EQ(nameStyle("OwnRow"), Kit::StyleOn(Kit::kGreen));
    // The own row is there before the list is, so the count below has to wait for a rival's row.
    UntilText("rival 4");
    const auto golden =
        std::ranges::count_if(Scenes::Current().GetAllInChildren<LeaderboardPlayerView>(),
                              [](const auto& view) { return view->row.name->GetStyle() == Kit::kGolden; });
    EXPECT_EQ(golden, 1) << "rival 4 alone bought the pass";

    // The flag is set before the manager announces the purchase, so that whoever answers the
    // announcement finds the pass already active. The row has to turn golden within the single
    // Step that follows.
    Player().seasonalPassIAPActivation = true;
    SeasonalPassManager::Instance()->ActivatePurchaseDone();
    Step();
    EXPECT_EQ(nameStyle("OwnRow"), Kit::kGolden);
}

TEST_F(BoardScreens, ABoardHoldsStillWhileReadAndCatchesUpOnceLeft) {
    StartInMenu({.record = R"({"level":6})"});
    PutRivals(3);
    OpenBoards();
    // A score of 99 beats rival 3's 30, so the newcomer would stand at the very top if the open
    // board took it in.
    Online::WriteDatabase("default", "leaderboard/new",
                          LeaderboardEntry({.playerName = "newcomer"}, 99, "new", {}, 0).ToDictionary());
    Wait(1);
    EXPECT_TRUE(Shows("rival 3") && !Shows("newcomer"));
    // Leaving for another page and coming back is what lets the held update through.
    Tap("Home");
    Wait(1);
    Tap("Ranks");
    Wait(1);
    EXPECT_TRUE(Shows("newcomer"));
}

TEST_F(BoardScreens, AnOwnTeamBelowATeamBoardIsPinnedWithoutAMedal) {
    StartInMenu({.record = R"({"level":30,"userInfo":{"teamID":"t000"}})"});
    // Team i scores i, which makes 101 teams with the player's t000 last at 0. The global board
    // has room for a hundred, so exactly the own team falls off it.
    for (int i = 0; i <= 100; ++i) {
        const std::string id = fmt::format("t{:03}", i);
        Online::WriteDatabase(
            "teams", "teams/" + id,
            TeamInfo(id, fmt::format("team {}", i), "", 0, i, "1", "owner", "").ToDictionary());
    }
    // The regional board is a node of its own under the country code. The own team is not written
    // to it, so it lists two teams and the own rank reads "+2": the number after the plus is the
    // length of the list.
    for (const char* id : {"a", "b"}) {
        Online::WriteDatabase("teams",
                              fmt::format("team_leaderboard_local/{}/{}", UserInfo::GetCountryCode(), id),
                              TeamLocalLeaderboardEntry(id, id, "2", 50, 3).ToDictionary());
    }
    OpenBoards();
    Tap("TeamsTab");
    // The reference is taken once and read on both sides, which works because the pinned view
    // stays the same object while its contents change. Hidden ones are searched too, since the
    // pane may not be active yet.
    const BoardRow& own = FindComponent<TeamLeaderboardUIManager>(Hidden::Include)->ownerLeaderboardView->row;
    for (const auto& [tab, rank] : {std::pair{"Global", "+100"}, {"Local", "+2"}}) {
        Tap(tab);
        Wait(1);
        EXPECT_EQ(own.rank->GetText(), rank);
        EXPECT_FALSE(own.medal->IsEnabled()) << tab;
        EXPECT_TRUE(Shows("team 0")) << tab;
    }
}

// The player owns "Larks"; "Owls" is another team.
class TeamBoardScreens : public BoardScreens {
protected:
    // A point on the screen and not a control's name, so that the tap lands on whatever lies on
    // top there: the tab itself, or an open dialog's surroundings.
    static constexpr Vec2 kPlayersTab{140, 140};

    // The game has to run before the teams are written, because PutTeam compares the owner with
    // the signed-in user's id. The record already names "larks" as the player's team, and level 30
    // is enough for the team boards to open.
    void SetUp() override {
        StartInMenu(
            {.record =
                 R"({"level":30,"userInfo":{"teamID":"larks","playerName":"Mira","playerNameChangeCount":1}})"});
        PutTeam("larks", "Larks", UserInfo::GetUserID(), 20);
        PutTeam("owls", "Owls", "otto", 10);
        OpenBoards();
        Tap("TeamsTab");
        UntilText("Owls");
    }
    static void PutTeam(const std::string& id, const std::string& name, const std::string& owner, int score) {
        // The description carries the team's name, which makes it the text by which ViewTeam knows
        // that the right page has opened.
        TeamInfo team(id, name, "We sing at " + name + " o'clock.", 0, score, "2", owner, "NZ");
        team.Users = {TeamsEntry(owner, owner == UserInfo::GetUserID() ? "Mira" : owner, 40, true)};
        Online::WriteDatabase("teams", "teams/" + id, team.ToDictionary());
    }
    // Includes hidden objects, because the tests also ask for the board while a team's page covers
    // it.
    static TeamLeaderboardUIManager& Board() {
        return *FindComponent<TeamLeaderboardUIManager>(Hidden::Include);
    }
    // The row in the list, and not the own team's pinned below it.
    void TapRow(std::string_view id) {
        // The own team can be in the list and in the pinned row under one ID, so the name of the
        // object decides. The first match is tapped and ends the search; a list without the team
        // fails the test with the id.
        for (const ScreenItem& item : TappableControls()) {
            const auto* view = item.object->Get<LeaderboardTeamView>();
            if (view && view->ID == id && item.object->name.starts_with("BoardRow"))
                return Tap(item.tapPixel);
        }
        FailShowing(fmt::format("no row of {}", id));
    }
    // A tap on the team's row, and one on the dialog's button.
    void ViewTeam(std::string_view id, std::string_view name) {
        TapRow(id);
        Wait(0.5f);
        // Hidden panels are counted as well, so a second dialog opened by the same tap would be
        // noticed even if it did not show.
        EXPECT_EQ(FindComponents<LeaderboardDialogPanel>(Hidden::Include).size(), 1) << name;
        Tap("ViewTeam");
        UntilText(fmt::format("We sing at {} o'clock.", name));
        EXPECT_FALSE(Board().object.IsActive()) << "the board is hidden behind the team's page";
    }
};

TEST_F(TeamBoardScreens, ATeamIsJoinedFromItsRowAndTheTeamsPageShowsIt) {
    // The rows are bound afresh on every side shown; a tap still opens one dialog.
    for (const char* side : {"Local", "Global", "Local", "Global"}) {
        Tap(side);
        Wait(0.2f);
    }
    UntilText("Owls");
    ViewTeam("owls", "Owls");
    // The player is already in Larks, so joining first asks whether to switch. The join is done
    // once the message with the player's name appears.
    Tap("JoinTeam");
    UntilText("Switch Team?");
    Tap("Yes");
    UntilText("Mira joined the team!");
    Wait(1);
    EXPECT_EQ(NavigationController::CurrentPanel, MenuPage::kTeams);
    EXPECT_EQ(UserInfo::GetTeamId(), "owls");
    // ViewTeam left the board hidden behind the team's page; the join has to bring it back even
    // though it ends on the Teams page.
    EXPECT_TRUE(Board().object.IsActive());
    EXPECT_EQ(Board().ownerLeaderboardView->ID, "owls") << "the own row follows the new team";
}

TEST_F(TeamBoardScreens, TheOwnTeamsPageGivesTheBoardBackAndATapBesideADialogClosesIt) {
    ViewTeam("larks", "Larks");
    EXPECT_TRUE(Shows("Edit")) << "the own team's page, for its owner";
    EXPECT_FALSE(Shows("Join"));
    Tap("close");
    Wait(0.5f);
    EXPECT_TRUE(Board().object.IsActive());
    EXPECT_TRUE(Shows("Owls"));

    // With the dialog open, the tap on the tab's position may only close the dialog. Had it also
    // reached the tab, the list of teams and Owls with it would be gone.
    TapRow("owls");
    Wait(0.5f);
    Tap(kPlayersTab);
    Wait(0.5f);
    EXPECT_TRUE(FindComponents<LeaderboardDialogPanel>(Hidden::Include).empty());
    EXPECT_TRUE(Shows("Owls")) << "the tap closed the dialog and did not reach the tab";
}

TEST_F(TeamBoardScreens, ADialogAtTheFootOfTheBoardStandsOverItsRow) {
    // Scores run from 0 down to -11, so all twelve teams line up below Larks with 20 and Owls with
    // 10 and the list reaches the foot of the screen.
    for (int i = 0; i < 12; ++i) PutTeam(fmt::format("x{:02}", i), fmt::format("Team {}", i), "otto", -i);
    Wait(1);
    Tap("Local");  // A board that is being read holds still.
    Tap("Global");
    UntilText("Team 4");
    std::vector<ScreenItem> rows;
    for (const ScreenItem& item : TappableControls())
        if (item.object->name.starts_with("BoardRow")) rows.push_back(item);
    // The first and the last row must differ, or the loop would expect the bubble both below and
    // above the same row.
    ASSERT_GE(rows.size(), 2);
    // Screen y grows downwards, so after sorting the front is the topmost row and the back the one
    // at the foot.
    std::ranges::sort(rows, {}, [](const ScreenItem& row) { return row.tapPixel.y; });
    for (const ScreenItem* row : {&rows.front(), &rows.back()}) {
        Tap(row->tapPixel);
        Wait(0.5f);
        const auto dialog = FindComponent<LeaderboardDialogPanel>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->_bubbleAbove->IsActive(), row == &rows.back());
        EXPECT_TRUE(FindTappable("ViewTeam")) << "the button goes with the bubble";
        // Closes the dialog before the next row is tapped; otherwise that tap would be spent on
        // closing it.
        Tap(kPlayersTab);
        Wait(0.5f);
    }
}

TEST_F(BoardScreens, LockedTeamBoardsLeadToTheTeamsPage) {
    // Level 12 is too low for teams, so the tab leads to the Teams page instead of a board.
    StartInMenu({.record = R"({"level":12})"});
    OpenBoards();
    Tap("TeamsTab");
    Wait(1);
    EXPECT_EQ(NavigationController::CurrentPanel, MenuPage::kTeams);
}

TEST_F(BoardScreens, TheStandAloneListFollowsThePlayerOutOfTheTop) {
    StartInMenu({.record = R"({"level":16})"});
    PutRivals(3);
    Wait(1);
    // A score of 15 falls between rival 2's 20 and rival 1's 10, which makes the player third of
    // four.
    LeaderboardManager::WriteLeaderBoardEntryForLevel(15);
    // The list is built alone, outside the Ranks page. Unlike the page, it takes in changes while
    // it is shown, and the second half of the test relies on that.
    const auto& board = Instantiate<LeaderboardBase>(
        {"List", [](Object& root) { AddPlayerBoardList(root, LeaderboardType::global); }});
    Wait(1);
    EXPECT_EQ(board.playerCell->row.rank->GetText(), "3");
    // This write replaces the whole board and removes the player's entry. If the entry had stayed,
    // its 15 would still beat rival 1's 10 and the rank would be 100, not "+100".
    PutRivals(100);
    Wait(1);
    EXPECT_EQ(board.playerCell->row.rank->GetText(), "+100");
    EXPECT_EQ(board.playerCell->row.name->GetText(), UserInfo::GetPlayerName());
}

TEST_F(BoardScreens, TheLeagueBoardShowsMedalsPrizesAndTheOutsider) {
    // Prizes are keyed by place. Key 21 is the place after the twenty listed ones and serves a
    // player who is outside the board, while place 20 has no key and so shows no prize.
    StartInMenu({.config = R"({"LeagueRewards": {"3": {"type": "coin", "amount": 800},
                                                  "21": {"type": "hint", "amount": 1}}})"});
    for (int place = 1; place <= 20; ++place) {
        const std::string id = fmt::format("r{:02}", place);
        // Scores run from 99 for the first place to 80 for the twentieth, so the order on the
        // board follows the rival's number.
        Online::WriteDatabase(
            "default", "league_events_leaderboard/" + id,
            LeagueLeaderboardEntry(fmt::format("rival {}", place), id, 100 - place).ToDictionary());
    }
    Command("league start");
    UntilText("Rank: +20");
    Tap("LeagueRank");
    UntilText("rival 8");

    const auto panel = FindComponent<LeagueLeaderboardPanel>(Hidden::Include);
    // Keyed by the rank as displayed, so the outsider's "+20" cannot be mixed up with the cell of
    // place "20". Hidden cells are skipped, and a missing place makes at() throw.
    std::map<std::string, Ref<LeagueLeaderboardCell>> cells;
    for (const auto& cell : panel->object.GetAllInChildren<LeagueLeaderboardCell>(Hidden::Skip))
        cells[cell->row.rank->GetText()] = cell;
    EXPECT_TRUE(cells.at("3")->row.medal->IsEnabled());
    EXPECT_EQ(cells.at("3")->reward->Amount, 800);
    EXPECT_FALSE(cells.at("20")->row.medal->IsEnabled());
    EXPECT_FALSE(cells.at("20")->reward->object.IsActive());
    EXPECT_EQ(panel->ownRow->row.rank->GetText(), "+20");
    EXPECT_EQ(panel->ownRow->reward->Type, "hint");
}

TEST_F(BoardScreens, ALeagueBoardOpenedOfflineFillsOnceTheConnectionIsBack) {
    StartInMenu();
    Command("online off");
    // Gives the game time to notice the lost connection before the league starts.
    Wait(2);
    Command("league start");
    Tap("LeagueRank");
    UntilText("You are offline.");
    Command("online on");
    // The open panel has to recover without being closed and opened again. With nobody on the
    // board the own rank is still "+20", unlike the team boards, where it follows the number of
    // rows.
    UntilText("No scores yet.");
    EXPECT_FALSE(Shows("You are offline."));
    EXPECT_EQ(FindComponent<LeagueLeaderboardPanel>(Hidden::Include)->ownRow->row.rank->GetText(), "+20");
}

TEST_F(BoardScreens, RoundsUpTo600ComeFromTheOneRoundFile) {
    StartInMenu();
    std::vector<int> loaded;
    const Owner listener;
    // The callback holds `loaded` by reference, so it must not run beyond this test. It records
    // how many rounds the delivered text contains.
    RoundAddressableLoader::OnRoundDataLoaded.Subscribe(
        listener, [&](const std::string& text) { loaded.push_back(Json::Parse(text).AsObject().size()); });
    // Rounds 1 and 600 each deliver the same file of 600 rounds; 601 lies past it and delivers
    // nothing, hence two results for three calls.
    for (const int round : {1, 600, 601}) RoundAddressableLoader::LoadRound(round);
    Wait(1);
    EXPECT_THAT(loaded, testing::ElementsAre(600, 600));
}

TEST(LeagueEntries, ReadTheirRecordsLeniently) {
    // Turns a refused record into nullopt, so that a test can tell a refusal from an entry that
    // was read with defaults.
    const auto read = [](const char* record) -> std::optional<LeagueLeaderboardEntry> {
        LeagueLeaderboardEntry entry;
        if (!entry.SetValidatedData({"r", Json::Parse(record)})) return std::nullopt;
        return entry;
    };
    // A score that is no number counts as 0 and the entry is kept; a missing IsRealUser reads as
    // false. Without its TimeStamp, as further below, a record is refused altogether.
    EXPECT_EQ(read(R"({"User_ID":"r","User_Name":"A","LeagueScore":"lots","TimeStamp":5})")->OrderValue, 0);
    EXPECT_FALSE(read(R"({"User_ID":"r","User_Name":"A","LeagueScore":"lots","TimeStamp":5})")->IsRealUser);
    EXPECT_TRUE(read(R"({"User_ID":"r","User_Name":"A","LeagueScore":4,"TimeStamp":5,"IsRealUser":true})")
                    ->IsRealUser);
    EXPECT_FALSE(read(R"({"User_ID":"r","User_Name":"A","LeagueScore":4})"));
    EXPECT_FALSE(read("null"));
}

TEST_F(BoardScreens, AWonRoundReachesTheLeagueBoardAndLevelPlayEndsTheLeague) {
    StartInMenu();
    Command("league start");
    UntilText("Rank: +20");
    Tap("LeagueRank");
    UntilText("+20");
    // Otto's 9 stays ahead of what one won round gives, so the player enters the board as second.
    Online::WriteDatabase("default", "league_events_leaderboard/r",
                          LeagueLeaderboardEntry("Otto", "r", 9).ToDictionary());
    UntilText("Otto");
    Tap("close");

    Tap("Round 1");
    UntilScene("Game");
    ASSERT_EQ(Command("play")["result"], Json("Win"));
    Wait(1);
    // The league counts its own rounds: after the win it stands at round 2, while the campaign's
    // level stays at 1.
    EXPECT_EQ(Player().leagueProgression.roundCumulative, 2);
    EXPECT_EQ(Player().level, 1);
    Scenes::Load("Menu");
    UntilText("Rank: 2");
    // The rank can be on screen before its button takes taps, so the test waits until the button
    // can be reached.
    Until([this] { return FindTappable("LeagueRank").has_value(); }, "the fly-ins");
    Tap("LeagueRank");
    Wait(1);
    const auto own = FindComponent<LeagueLeaderboardPanel>(Hidden::Include)->ownRow;
    EXPECT_EQ(own->row.rank->GetText(), "2");
    // The expected prize is read from the live reward table, as this test sets no rewards of its
    // own.
    EXPECT_EQ(own->reward->Amount, LeagueRewardManager::LeagueRewards.at(2).amount);
    Tap("close");

    Command("league end");
    // The end of the league is announced when the menu loads, so the scene is loaded again after
    // the command.
    Scenes::Load("Menu");
    UntilText("League Over");
    EXPECT_FALSE(Player().isLeagueActive);
}

}  // namespace
}  // namespace Systems
