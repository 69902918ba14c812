// The Teams page, by tapping and typing.
#include "core/record/data_manager.h"
#include "kit/kit.h"
#include "meta/rename/badge_view.h"
#include "platform/online/online.h"
#include "social/chat/team_message.h"
#include "social/records/team_info.h"
#include "social/teams/team_pages.h"
#include "social/teams/teams_ui_manager.h"
#include "support/game_test.h"

namespace Systems {
namespace {

// A piece of JSON without outer braces, for Open to combine with further fields. A player who
// already has a name and has changed it once is not asked for one before joining or creating a
// team.
constexpr char kNamed[] = R"("userInfo":{"playerName":"Mira","playerNameChangeCount":1})";

// Plays the Teams page the way a player would, with taps, typed text and drags, against teams and
// messages placed in the "teams" database. Open starts the menu with a named player, OpenInOwls
// also makes that player the owner of a team with one mate, and OpenTeams shows the page. Tests
// that look at failures either make chosen requests fail or put the database into a state that its
// rules refuse, then check both the message on screen and what was left stored.
class TeamScreens : public GameTest {
protected:
    // Doubled braces in the format are literal ones, so `"level":20` becomes {"userInfo":{...},
    // "level":20}. The argument must not contain a userInfo of its own.
    void Open(std::string_view record) {
        StartInMenu({.record = fmt::format("{{{}, {}}}", kNamed, record)});
        Wait(1);
    }
    void OpenTeams() {
        Tap("Teams");
        Wait(1);
    }
    // The first member is the owner, so the list must not be empty; at(0) throws if it is.
    static void PutTeam(const std::string& id, const std::string& name,
                        const std::vector<std::string>& members, int requiredLevel = 0) {
        TeamInfo team(id, name, "We hoot at night.", requiredLevel, 0, "3", members.at(0), "NZ");
        // Starts from no members, so that the team holds exactly those passed in and the test for
        // an empty list below marks the first of them as owner.
        team.Users.clear();
        for (const std::string& member : members)
            team.Users.emplace_back(member, member == UserInfo::GetUserID() ? "Mira" : "player " + member, 40,
                                    team.Users.empty());
        Online::WriteDatabase("teams", "teams/" + id, team.ToDictionary());
    }
    // The player in the team "t", Owls, beside a mate.
    void OpenInOwls(std::string_view record) {
        // The order matters: the user's id is known only once the game runs, and the team should
        // exist before the player is said to be in it.
        Open(record);
        PutTeam("t", "Owls", {UserInfo::GetUserID(), "mate"});
        UserInfo::SetTeamId("t");
    }
    static void PutMessage(const std::string& key, Json message) {
        Online::WriteDatabase("teams", "teams_messages/t/" + key, message);
    }
    // Builds a player's message through the game's own type, so that it has the fields the chat
    // reads. The time is in ticks; small made-up values do where only the order counts.
    static Json Words(const std::string& sender, const std::string& name, const std::string& text,
                      int64_t time) {
        PlayerTeamMessageData words;
        words.Type = TeamMessage::PLAYER_MESSAGE_TYPE;
        words.TeamID = "t";
        words.Text = text;
        words.Time = time;
        words.SenderID = sender;
        words.SenderName = name;
        return words.ToDictionary();
    }
    // A request for lives is a player's message with another type and a count of helps, so it
    // starts from Words and changes those two.
    static Json Request(const std::string& sender, int helps) {
        Json request = Words(sender, "player " + sender, "asking for lives!", Clock::Now().Ticks());
        request.Set("Message_Type", "help");
        request.Set("Message_CurrentHelpCount", helps);
        return request;
    }
    void TypeInto(std::string_view field, std::string text) {
        Tap(field);
        // The caret goes to the end first, as Backspace removes what is before it. Thirty presses
        // empty a field of up to thirty characters; a longer text would keep its beginning.
        PressKey("End");
        for (int sign = 0; sign < 30; ++sign) PressKey("Backspace");
        Type(std::move(text));
        // Confirms the field; in the chat this is also what sends the words.
        PressKey("Enter");
        Wait(0.5f);
    }
};

TEST_F(TeamScreens, ThePageIsLockedBelowItsLevelAndSaysSoOffline) {
    // One level below the 21 that the page asks for.
    Open(R"("level":20)");
    OpenTeams();
    EXPECT_TRUE(Shows("Reach level 21 to unlock Teams!"));
    EXPECT_FALSE(Shows("Join"));
    Command("online off");
    Wait(3);
    // Being offline takes precedence: its message replaces the one about the level.
    EXPECT_TRUE(Shows("You are offline."));
    EXPECT_FALSE(Shows("Reach level 21"));
}

TEST_F(TeamScreens, ATeamIsCreatedForItsPriceWithATrimmedName) {
    // One coin short of the price, so the first attempt is turned down with everything else in
    // order.
    Open(R"("level":120,"coin":99)");
    OpenTeams();
    UntilText("No teams yet.");
    Tap("Create");
    Wait(0.5f);
    TypeInto("TeamName", "  Owls  ");
    Tap("CreateTeam");
    UntilText("A new team costs 100 coins.");
    Tap("close");
    Wait(0.5f);

    DataManager::SaveToPlayerState(PlayerDataType::coin, 100);
    // Nothing but spaces is left empty by the trimming and is refused like a missing name.
    TypeInto("TeamName", std::string(3, ' '));
    Tap("CreateTeam");
    UntilText("Team name is empty!");
    // From 0 the first two taps reach 50 and 100. The third would ask for 150, above the player's
    // level 120, so it is refused and the team is stored with 100.
    Tap("RequiredLevelUp");
    Tap("RequiredLevelUp");
    Tap("RequiredLevelUp");
    UntilText("Reach level 150 to increase Required Level limit.");
    TypeInto("TeamName", "  Owls  ");
    Tap("CreateTeam");
    UntilText("My Team");
    UntilText("Say hello to your team!");
    EXPECT_EQ(Player().coin, 0);
    // Looked up by the id the player now has, which shows that the creator was also put into the
    // new team.
    const Json team = Online::ReadDatabase("teams", "teams/" + UserInfo::GetTeamId());
    EXPECT_EQ(team["Team_Name"], Json("Owls"));
    EXPECT_EQ(team["Required_Level"], Json(100));
}

TEST_F(TeamScreens, ATeamFoundByAnyCaseIsJoinedFromItsPage) {
    Open(R"("level":30)");
    PutTeam("t", "Night Owls", {"a"});
    // Requires level 40, which the player at 30 does not reach. Its name shares the start "Nig"
    // with the other team, so one search finds both.
    PutTeam("high", "Nightingales", {"b"}, 40);
    OpenTeams();
    UntilText("Night Owls");
    Tap("Search");
    // Makes the next request for teams fail. The failed search also has to clear away the list
    // that was on screen before it.
    Online::Client().network.Inject({.urlPart = "teams.json"});
    TypeInto("TeamName", "nIG");
    Tap("FindTeams");
    Wait(1);
    EXPECT_FALSE(Shows("Night Owls")) << "the search failed";
    Tap("FindTeams");
    UntilText("Nightingales");
    EXPECT_TRUE(Shows("Night Owls")) << "a failed search can be made again";

    Tap("Nightingales");
    // The team's page is open and counts its one member. The refusal comes on the attempt to join,
    // not on opening the page.
    UntilText("1/50");
    Tap("JoinTeam");
    UntilText("Your level is not enough to join this team.");
    Tap("close");
    Wait(0.5f);
    Tap("Night Owls");
    UntilText("We hoot at night.");
    Tap("JoinTeam");
    UntilText("Mira joined the team!");
    EXPECT_TRUE(Shows("My Team"));
    EXPECT_EQ(UserInfo::GetTeamId(), "t");
}

// The server counts fifty members where the page shows one: the rules refuse the join, which the page says,
// and the player is in no team.
TEST_F(TeamScreens, AJoinThatTheServerRefusesIsSaidAndLeavesThePlayerWithoutATeam) {
    Open(R"("level":30)");
    PutTeam("t", "Night Owls", {"a"});
    Online::WriteDatabase("teams", "teams/t/Team_Members", 50);
    OpenTeams();
    Tap("Night Owls");
    UntilText("1/50");
    Tap("JoinTeam");
    UntilText("Could not join the team. Try again!");
    // A refused join has to leave no trace: no team id with the player, no member in the team and
    // no announcement in its chat.
    EXPECT_EQ(UserInfo::GetTeamId(), "");
    EXPECT_TRUE(Online::ReadDatabase("teams", "teams/t/Users/" + UserInfo::GetUserID()).IsNull());
    EXPECT_TRUE(Online::ReadDatabase("teams", "teams_messages/t").IsNull());
}

// The player was taken out of the team elsewhere (left it on another device, say): the chat refuses the
// words.
TEST_F(TeamScreens, WordsThatTheServerRefusesAreSaidToHaveFailedAndAreNotShown) {
    OpenInOwls(R"("level":30)");
    // Writing an empty value deletes the membership on the server, while the game still believes
    // that the player is in "t".
    Online::WriteDatabase("teams", "teams/t/Users/" + UserInfo::GetUserID(), {});
    OpenTeams();
    UntilText("Owls");
    TypeInto("ChatText", "anyone here?");
    UntilText("Your team has changed. Try again!");
    // The words must not stay on screen as if they had been sent.
    EXPECT_FALSE(Shows("anyone here?"));
    EXPECT_TRUE(Online::ReadDatabase("teams", "teams_messages/t").IsNull());
}

// A team whose count has gone wrong counts one member where it has two: the rules refuse a leave that would
// count none, which the page says, and the player stays in the team.
TEST_F(TeamScreens, ALeaveThatTheServerRefusesIsSaidAndKeepsThePlayerInTheTeam) {
    OpenInOwls(R"("level":30)");
    Online::WriteDatabase("teams", "teams/t/Team_Members", 1);
    OpenTeams();
    UntilText("Owls");
    Tap("TeamInfo");
    // The page counts the members themselves, so it says two although the stored number is 1.
    UntilText("2/50");
    Tap("LeaveTeam");
    Tap("Yes");
    UntilText("Could not leave the team. Try again!");
    EXPECT_EQ(UserInfo::GetTeamId(), "t");
    EXPECT_FALSE(Online::ReadDatabase("teams", "teams/t/Users/" + UserInfo::GetUserID()).IsNull());
    EXPECT_TRUE(Shows("2/50")) << "still on the team's page";
}

// The name is asked for in front of the team's page, and the join goes on once it is given.
TEST_F(TeamScreens, APlayerWithoutANameIsAskedForOneFirst) {
    // Started without Open, because Open gives the player a name.
    StartInMenu({.record = R"({"level":30})"});
    PutTeam("t", "Night Owls", {"a"});
    OpenTeams();
    Tap("Create");
    TypeInto("TeamName", "Larks");
    Tap("CreateTeam");
    UntilText("Choose the name that other players will see.");
    EXPECT_EQ(Player().coin, 900);
    Tap("close");
    Wait(0.5f);

    Press({"Join", "Night Owls"});
    UntilText("1/50");
    Tap("JoinTeam");
    UntilText("Choose the name that other players will see.");
    // As long as the question is open, the player is not in the team yet.
    EXPECT_EQ(UserInfo::GetTeamId(), "");
    Press({"Username"});
    Type("Kim");
    // JoinTeam is not tapped again: the answer itself carries on with the join, under the new
    // name.
    Press({"Continue"});
    UntilText("Kim joined the team!");
    EXPECT_EQ(UserInfo::GetTeamId(), "t");
}

TEST_F(TeamScreens, TheListTriesThreeTimesMoreAndNoFourth) {
    Open(R"("level":30)");
    PutTeam("t", "Night Owls", {"a"});
    // Opening the page makes one attempt and three more after failures, four requests in all.
    // Three failures are therefore survived by the last one, while four use up every attempt and
    // the list stays empty.
    for (const int failures : {3, 4}) {
        Online::Client().network.Inject({.urlPart = "teams.json", .times = failures});
        // The first pass opens the page. The second leaves by Home and comes back, so that the
        // list is requested afresh.
        Tap(failures == 3 ? "Teams" : "Home");
        if (failures == 4) Tap("Teams");
        Wait(3);
        EXPECT_EQ(Shows("Night Owls"), failures == 3) << failures;
    }
}

TEST_F(TeamScreens, TheChatShowsWhatPlayersTypedLiterallyAndTradesLives) {
    OpenInOwls(R"("level":30,"coin":10)");
    // Markup, accents, an emoji and, in the message, a right-to-left script: all of it has to
    // appear exactly as typed, with no tag taking effect.
    const std::string name = "<color=#ff0000>Ōtto</color> 🦉";
    PutMessage("m1", Words("mate", name, "<b>hi</b> <sprite=icons/coin> مرحبا", Clock::Now().Ticks()));
    PutMessage("m2", Request("mate", 2));
    OpenTeams();
    UntilText("<b>hi</b> <sprite=icons/coin> مرحبا");
    EXPECT_TRUE(Shows(name));
    EXPECT_TRUE(Shows("2/5"));

    // Makes the update of this one request fail, so the help must be neither counted nor paid. The
    // second tap then raises the count from 2 to 3 and pays 5 coins, from 10 to 15.
    Online::Client().network.Inject({.urlPart = "teams_messages/t/m2", .method = "PATCH"});
    Tap("Help");
    UntilText("Connection failed! Try again.");
    EXPECT_EQ(Player().coin, 10) << "a help that failed pays nothing";
    Wait(0.5f);
    Tap("Help");
    UntilText("3/5");
    EXPECT_EQ(Player().coin, 15);

    Online::Client().network.Inject({.urlPart = "teams_messages/t/", .method = "PUT"});
    Tap("AskLives");
    UntilText("Connection failed! Try again.");
    // Had the id been kept, the player would have to wait for a request that nobody in the team
    // can see.
    EXPECT_TRUE(Player().lastLifeRequestMessageID.empty());

    TypeInto("ChatText", "<color=#00ff00>mine</color>");
    UntilText("<color=#00ff00>mine</color>");
    Tap("AskLives");
    UntilText("0/5");
    // A second request right after the first is refused, and the remaining time stands just under
    // four hours.
    Tap("AskLives");
    UntilText("You have to wait to request lives again.");
    EXPECT_TRUE(Shows("3h 59m"));
    // 14400 seconds are the full four hours. The wait is over, so the next refusal can only come
    // from the ten extra lives.
    Command("clock +14400");
    Wait(1);
    Player().extraLife = 10;
    Tap("AskLives");
    UntilText("You have more than 10 extra lives!");
}

TEST_F(TeamScreens, AChatShownAgainCatchesUpAndALongOneScrolls) {
    OpenInOwls(R"("level":30)");
    // Times rise with the number, so word 99 is the newest and the chat opens on it.
    for (int i = 0; i < 100; ++i)
        PutMessage(fmt::format("m{:03}", i), Words("mate", "Otto", fmt::format("word {}", i), 1000 + i));
    OpenTeams();
    UntilText("word 99");
    EXPECT_FALSE(Shows("word 0 ")) << "it opens at the newest";
    // Two drags down the screen pull older messages into view and push the newest out of it.
    Command("drag 270 300 270 800 0.3");
    Command("drag 270 300 270 800 0.3");
    Wait(1);
    EXPECT_FALSE(Shows("word 99"));

    Tap("Home");
    Wait(1);
    // Written while another page is shown. Its time of 5000 is later than the last word's 1099, so
    // it belongs at the end, where the chat opens.
    PutMessage("late", Words("mate", "Otto", "while you were away", 5000));
    Wait(1);
    Tap("Teams");
    UntilText("while you were away");
}

TEST_F(TeamScreens, TheTimesOfMessagesGoOnWhileTheChatStaysOpen) {
    OpenInOwls(R"("level":30)");
    // An hour and a half leaves room: the first three jumps add twelve minutes, and 102 minutes
    // still read as one hour.
    PutMessage("m1", Words("mate", "Otto", "an hour back", Clock::Now().AddHours(-1.5).Ticks()));
    OpenTeams();
    UntilText("an hour back");
    TypeInto("ChatText", "just now");
    UntilText("just now");
    EXPECT_TRUE(Shows("seconds ago"));
    // The jumps add up. After the last, the own message is 72 minutes old and the mate's 162,
    // which read as one and two hours.
    for (const auto& [jump, mine, mate] : {std::tuple{"clock +60", "about a minute ago", "about 1 hours ago"},
                                           {"clock +60", "about 2 minutes ago", "about 1 hours ago"},
                                           {"clock +600", "about 12 minutes ago", "about 1 hours ago"},
                                           {"clock +3600", "about 1 hours ago", "about 2 hours ago"}}) {
        Command(jump);
        // Long enough for the labels to be renewed by themselves; the chat is neither closed nor
        // scrolled.
        Wait(1.5f);
        EXPECT_TRUE(Shows(mine)) << jump;
        EXPECT_TRUE(Shows(mate)) << jump;
    }
}

TEST_F(TeamScreens, LeavingFromTheTeamPageBringsBackTheWaysToJoin) {
    OpenInOwls(R"("level":30)");
    OpenTeams();
    UntilText("Owls");
    Tap("TeamInfo");
    UntilText("2/50");
    EXPECT_TRUE(Shows("EditTeam") || Shows("Edit"));
    Tap("LeaveTeam");
    UntilText("Leave Team?");
    Tap("Yes");
    UntilText("Search");
    EXPECT_EQ(UserInfo::GetTeamId(), "");
    // The player owned the team. With the owner gone, the remaining member takes over.
    EXPECT_EQ(Online::ReadDatabase("teams", "teams/t/Team_Owner"), Json("mate"));
}

}  // namespace
}  // namespace Systems

namespace Systems {
namespace {

// Tests page components alone, on bare objects that carry just the labels the component writes to,
// and keeps the helpers for players and teams from its base.
class TeamPages : public TeamScreens {
protected:
    static Ref<Text> AddText(Object& root, const char* name) {
        return Kit::Label(Kit::Group(root, Place::TopBand(100), name), Place::Fill(), "");
    }
};

TEST_F(TeamPages, TheStandAloneCreationPageClimbsItsLadderNoHigherThanThePlayer) {
    Open(R"("level":400)");
    // The builder connects the component's fields to freshly made labels, as the real layout
    // would. They have to be set before the page runs and writes to them.
    auto& page = Instantiate<TeamsCreatePage>({"Page", [](Object& root) {
                                                   auto& form = root.Add<TeamsCreatePage>();
                                                   form.nameText = AddText(root, "Name");
                                                   form.descriptionText = AddText(root, "Words");
                                                   form.requiredLevelText = AddText(root, "Level");
                                                   form.badgePreview = Kit::Icon(root, Place::Fill());
                                               }});
    Wait(0.1f);
    // Seven steps of 50 lead from 0 to 350. The next step is 450, above the player's 400, so the
    // value stays where it is.
    for (int step = 0; step < 7; ++step) page.IncreaseRequiredLevel();
    EXPECT_EQ(page.requiredLevelText->GetText(), "350");
    page.IncreaseRequiredLevel();
    UntilText("Reach level 450 to increase Required Level limit.");
    EXPECT_EQ(page.requiredLevelText->GetText(), "350") << "400 is no step of the ladder";
    // Two more steps than the seven needed, to show that the value stops at 0 and does not go
    // below.
    for (int step = 0; step < 9; ++step) page.DecreaseRequiredLevel();
    EXPECT_EQ(page.requiredLevelText->GetText(), "0");
}

TEST(TeamBadges, AnIdThatNamesNoBadgeShowsTheDefault) {
    // Valid ids count from 0 up to Count() - 1. Count() itself is the first one past the end and
    // falls back to 0, as do text, a negative number and an empty id.
    for (const auto& [id, index] : std::vector<std::pair<std::string, int>>{
             {"7", 7}, {"0", 0}, {"", 0}, {"x", 0}, {"-1", 0}, {std::to_string(BadgeView::Count()), 0}})
        EXPECT_EQ(TeamsUIManager::GetBadgeIndex(id), index) << id;
}

TEST_F(TeamPages, TheMyTeamPageShowsTheTeamAndSaysWhenItIsGone) {
    Open(R"("level":30)");
    PutTeam("t", "Owls", {UserInfo::GetUserID()});
    UserInfo::SetTeamId("t");
    // Gives the page the four labels it fills, since it is shown without its usual layout.
    const auto layout = [](Object& root) {
        auto& page = root.Add<TeamsMyTeamPage>();
        page.nameText = AddText(root, "Name");
        page.badgeText = AddText(root, "Badge");
        page.descriptionText = AddText(root, "Words");
        page.requiredLevelText = AddText(root, "Level");
    };
    auto& page = Instantiate<TeamsMyTeamPage>({"Page", layout});
    Wait(1);
    EXPECT_EQ(page.nameText->GetText(), "Owls");
    EXPECT_EQ(page.badgeText->GetText(), "3");
    EXPECT_EQ(TeamsPageStateManager::State, TeamsState::NONE);
    // The team is removed while the page is open. The page follows the record, so the shared state
    // has to change without the page being opened again.
    Online::WriteDatabase("teams", "teams/t", {});
    Wait(1);
    EXPECT_EQ(TeamsPageStateManager::State, TeamsState::TEAMDOESNOTEXIST);
}

}  // namespace
}  // namespace Systems
