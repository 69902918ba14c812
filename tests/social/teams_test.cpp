// Making, joining and leaving teams, and their chat, against the embedded backend.
#include "core/record/data_manager.h"
#include "platform/online/online.h"
#include "social/chat/chat_commands.h"
#include "social/teams/team_membership.h"
#include "social/teams/teams_manager.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Tests here seed the embedded database directly, run one command or service call to its end with
// Finish, and then compare both what the database holds and what the player's own record says. The
// player is Mira at level 50, and that 50 is what she adds to or takes from a team's score.
class Teams : public GameTest {
protected:
    void SetUp() override {
        StartInMenu({.record = R"({"level":50,"userInfo":{"playerName":"Mira","playerNameChangeCount":1}})"});
        Wait(2);
        me = UserInfo::GetUserID();
        // Read once and kept, so a test that later blanks the country can still look under the
        // region where its first team was filed.
        country = UserInfo::GetCountryCode();
    }

    // A team with these members, the first one its owner, and its regional record. The player is in it by
    // name.
    void PutTeam(const std::string& id, std::vector<std::pair<std::string, int>> members,
                 int requiredLevel = 0, const std::string& teamCountry = "NZ") const {
        // The first member becomes the owner, and at(0) throws on an empty list, so a team needs
        // at least one member here.
        TeamInfo team(id, "Team " + id, "", requiredLevel, 0, "1", members.at(0).first, teamCountry);
        // The list must be empty before the loop, because each entry's owner flag is taken from
        // Users.empty(): true for the first member, false for the rest.
        team.Users.clear();
        for (const auto& [user, level] : members) {
            team.Users.emplace_back(user, user == me ? "Mira" : "player " + user, level, team.Users.empty());
            // The score is the sum of the members' levels: 50, 70, 40 and 70 make 230, which falls
            // to 180 once a member at 50 leaves.
            team.OrderValue += level;
        }
        // This touches the database only. A test whose player should know of her membership also
        // has to call UserInfo::SetTeamId.
        Online::WriteDatabase("teams", "teams/" + id, team.ToDictionary());
        // The last number is the count of members, which the tests read back as Team_Capacity, so
        // it is not the limit of fifty.
        const auto regional = TeamLocalLeaderboardEntry(id, team.DisplayName, "1", team.OrderValue,
                                                        static_cast<int>(members.size()));
        Online::WriteDatabase("teams", "team_leaderboard_local/" + teamCountry + "/" + id,
                              regional.ToDictionary());
    }
    static Json Read(const std::string& path) { return Online::ReadDatabase("teams", path); }
    // Each text is dumped as JSON, so it keeps its double quotes; that is why the expected values
    // are raw strings with quotes inside. A team without a chat gives an empty list.
    static std::vector<std::string> MessageTexts(const std::string& teamId) {
        std::vector<std::string> texts;
        const Json messages = Read("teams_messages/" + teamId);
        if (!messages.IsObject()) return texts;
        for (const auto& [key, message] : messages.AsObject())
            texts.push_back(message["Message_Text"].Dump());
        return texts;
    }

    // Drives the game forward until the task is over and hands back its result. The loop is
    // bounded at 600 steps of 0.1, so a task that hangs costs 60 units of waiting and not an
    // endless run.
    template <class T>
    T Finish(Task<T> task) {
        for (int i = 0; i < 600 && task.IsRunning(); ++i) Wait(0.1f);
        // Gives callbacks and writes that are still on their way when the task ends time to land
        // before the test reads anything.
        Wait(0.5f);
        return task.Result();
    }

    std::string me;
    std::string country;
};

TEST_F(Teams, ACreatedTeamHasItsOwnerAndRegionAndNoRegionWithoutACountry) {
    ASSERT_TRUE(Finish(Systems::Run(CreateNewTeamCommand("Owls", 30, "Hoot", "7"))));
    const std::string id = UserInfo::GetTeamId();
    const Json team = Read("teams/" + id);
    EXPECT_EQ(team["Team_Name"], Json("Owls"));
    // A new team's score is its founder's level, and its regional record starts with one member.
    EXPECT_EQ(team["Team_Score"], Json(50));
    EXPECT_EQ(team["Team_Badge"], Json("7"));
    EXPECT_EQ(team["Team_Owner"], Json(me));
    EXPECT_EQ(team["Users"][me], TeamsEntry(me, "Mira", 50, true).ToDictionary());
    EXPECT_TRUE(team["lastUpdateTime"].IsInteger());
    EXPECT_EQ(Read("team_leaderboard_local/" + country + "/" + id + "/Team_Capacity"), Json(1));

    UserInfo::SetCountryCode("");
    ASSERT_TRUE(Finish(Systems::Run(CreateNewTeamCommand("Larks", 0, "", "0"))));
    EXPECT_FALSE(Read("teams/" + UserInfo::GetTeamId()).IsNull());
    // The size counts regions, not teams: the one entry is the region of the first team, so the
    // second was stored without a regional record.
    EXPECT_EQ(Read("team_leaderboard_local").Size(), 1u) << "no region with an empty name";
}

TEST_F(Teams, AJoinNeedsAHigherLevelAndRoomAndCountsThePlayerOnce) {
    // The required level has to be exceeded, not just met: level 50 is turned away by 50 here and
    // let in by 49 further down.
    PutTeam("high", {{"a", 60}}, 50);
    EXPECT_EQ(Finish(Systems::Run(JoinTeamCommand("high"))), TeamsState::JOINFAILED_REQUIREDLEVEL);
    std::vector<std::pair<std::string, int>> fifty;
    for (int i = 0; i < 50; ++i) fifty.emplace_back(fmt::format("m{:02}", i), 10);
    // Fifty members fill a team. With no required level set, room is the one thing that stops this
    // join.
    PutTeam("full", fifty);
    EXPECT_EQ(Finish(Systems::Run(JoinTeamCommand("full"))), TeamsState::TEAMISFULLCAPACITY);
    EXPECT_EQ(Finish(Systems::Run(JoinTeamCommand("gone"))), TeamsState::NONE);
    // A join of a missing team must not bring a half-made one into being by writing a member under
    // it.
    EXPECT_TRUE(Read("teams/gone").IsNull());

    PutTeam("t", {{"a", 60}}, 49);
    // The second join also reports success but adds nothing: the score stays 60 + 50 = 110 and not
    // 160, and the count stays 2 and not 3.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(Finish(Systems::Run(JoinTeamCommand("t"))), TeamsState::SUCCESS);
    EXPECT_EQ(Read("teams/t/Team_Score"), Json(110));
    EXPECT_EQ(Read("teams/t/Users/" + me + "/IsOwner"), Json(false));
    EXPECT_EQ(Read("team_leaderboard_local/NZ/t/Team_Score"), Json(110));
    EXPECT_EQ(Read("team_leaderboard_local/NZ/t/Team_Capacity"), Json(2));
}

// Checks that joins stay correct when they compete for the same team: each must decide on the team
// as it is when its write lands, not as it was when first read.
TEST_F(Teams, SixtyPlayersJoiningAtOnceLeaveExactlyFifty) {
    PutTeam("t", {{"owner", 60}});
    std::vector<std::unique_ptr<OnlineClient>> players;
    std::vector<Task<TeamsState>> joins;
    for (int i = 0; i < 60; ++i) {
        // Each player has a client and a sign-in of their own, hence a distinct user id. The
        // vector keeps the clients alive while the joins use their databases.
        players.push_back(Online::NewClient());
        const auto signIn = players.back()->auth.SignInAnonymously();
        // The sign-in has to be over before the next loop asks for the user id.
        Finish(signIn);
    }
    for (auto& player : players) {
        const TeamsEntry member(player->auth.UserId(), "player", 30, false);
        // The joins are started here and awaited only in a later loop, so that they overlap.
        joins.push_back(Systems::Run(JoinTeamCommand("t", player->GetDatabase("teams").Root(), member)));
    }
    std::map<TeamsState, int> outcomes;
    for (const auto& join : joins) ++outcomes[Finish(join)];
    // The owner holds one of the fifty places, which leaves 49 for the sixty players and turns 11
    // away.
    EXPECT_EQ(outcomes[TeamsState::SUCCESS], 49);
    EXPECT_EQ(outcomes[TeamsState::TEAMISFULLCAPACITY], 11);
    EXPECT_EQ(Read("teams/t/Users").Size(), 50u);
    // 60 + 49 * 30 is 1530. A join that overwrote another's update would leave the score short
    // even if the list of users looked right.
    EXPECT_EQ(Read("teams/t/Team_Score"), Json(60 + 49 * 30));
    EXPECT_EQ(Read("team_leaderboard_local/NZ/t/Team_Capacity"), Json(50));
}

TEST_F(Teams, TheOwnerHandsOnToTheHighestAndTheLastOneTakesTheTeamAway) {
    // Two members tie at 70, and c is listed before b, so the expected heir b can't come from the
    // order in which they were put.
    PutTeam("t", {{me, 50}, {"c", 70}, {"a", 40}, {"b", 70}});
    UserInfo::SetTeamId("t");
    EXPECT_EQ(Finish(Systems::Run(LeaveTeamHandler("t"))), TeamsState::LEAVETEAMSUCCESSFUL);
    EXPECT_EQ(Read("teams/t/Team_Owner"), Json("b")) << "of the two at 70, the first by key";
    EXPECT_EQ(Read("teams/t/Users/b/IsOwner"), Json(true));
    EXPECT_TRUE(Read("teams/t/Users/" + me).IsNull());
    EXPECT_EQ(Read("teams/t/Team_Score"), Json(180));
    EXPECT_EQ(Read("team_leaderboard_local/NZ/t/Team_Capacity"), Json(3));
    EXPECT_THAT(MessageTexts("t"), ElementsAre(R"("Mira left the team!")"));
    EXPECT_EQ(UserInfo::GetTeamId(), "");

    PutTeam("alone", {{me, 50}});
    // Puts something in the chat, so that its absence below shows it was removed along with the
    // team and the regional record.
    Online::WriteDatabase("teams", "teams_messages/alone/m", "hello");
    UserInfo::SetTeamId("alone");
    EXPECT_EQ(Finish(Systems::Run(LeaveTeamHandler("alone"))), TeamsState::LEAVETEAMSUCCESSFUL);
    EXPECT_TRUE(Read("teams/alone").IsNull());
    EXPECT_TRUE(Read("team_leaderboard_local/NZ/alone").IsNull());
    EXPECT_TRUE(Read("teams_messages/alone").IsNull());
}

TEST_F(Teams, SwitchingTeamsLeavesTheOldOneQuietlyOrStaysInItWhenThatFails) {
    PutTeam("old", {{"a", 60}, {me, 50}});
    PutTeam("new", {{"b", 60}});
    UserInfo::SetTeamId("old");
    // The handler joins the new team before it leaves the old one, so a refused join costs the
    // player nothing.
    EXPECT_EQ(Finish(Systems::Run(JoinTeamHandler("new"))), TeamsState::SUCCESS);
    EXPECT_EQ(UserInfo::GetTeamId(), "new");
    EXPECT_TRUE(Read("teams/old/Users/" + me).IsNull());
    EXPECT_TRUE(Read("teams_messages/old").IsNull()) << "no line in the old chat";
    EXPECT_THAT(MessageTexts("new"), ElementsAre(R"("Mira joined the team!")"));

    PutTeam("other", {{"c", 60}});
    // A join and a leave are each one write from the root: the join of the new team passes, the leave of the
    // old one fails.
    Online::Client().network.Inject({.urlPart = "/.json", .method = "PATCH", .skip = 1});
    // The first PATCH, the join of "other", is let through; the second, the leave of "new", fails;
    // a third then takes the player out of "other" again. The whole switch therefore reports
    // failure and the record keeps "new".
    EXPECT_EQ(Finish(Systems::Run(JoinTeamHandler("other"))), TeamsState::JOINFAILED_UNKNOWN);
    EXPECT_EQ(UserInfo::GetTeamId(), "new");
    EXPECT_FALSE(Read("teams/new/Users/" + me).IsNull());
    EXPECT_TRUE(Read("teams/other/Users/" + me).IsNull()) << "not in two teams";
    EXPECT_THAT(MessageTexts("other"), ElementsAre(R"("Mira joined the team!")", R"("Mira left the team!")"))
        << "each line went with its write";

    // Here the team joined is also the current one, so the leave that normally follows a switch
    // must not take place.
    EXPECT_EQ(Finish(Systems::Run(JoinTeamHandler("new"))), TeamsState::SUCCESS) << "joined twice, still in";
    EXPECT_FALSE(Read("teams/new/Users/" + me).IsNull());

    // Writing an empty value removes the team. The switch that follows must count a missing old
    // team as left, or the player could not get away from it.
    Online::WriteDatabase("teams", "teams/new", {});
    EXPECT_EQ(Finish(Systems::Run(JoinTeamHandler("other"))), TeamsState::SUCCESS) << "a team gone is left";
    EXPECT_EQ(UserInfo::GetTeamId(), "other");
}

TEST_F(Teams, AFailedCommitChangesNothingAndOfflineFailuresSaySo) {
    PutTeam("t", {{"a", 60}, {me, 50}});
    UserInfo::SetTeamId("t");
    // Without a skip the first matching PATCH fails, which is the leave itself, so the team id in
    // the record has to stay.
    Online::Client().network.Inject({.urlPart = "/.json", .method = "PATCH"});
    EXPECT_EQ(Finish(Systems::Run(LeaveTeamHandler("t"))), TeamsState::LEAVETEAMFAILED);
    EXPECT_EQ(UserInfo::GetTeamId(), "t");
    PutTeam("u", {{"b", 60}});
    Online::Client().network.Inject({.urlPart = "/.json", .method = "PATCH"});
    EXPECT_EQ(Finish(Systems::Run(JoinTeamCommand("u"))), TeamsState::JOINFAILED_UNKNOWN);
    EXPECT_TRUE(Read("teams/u/Users/" + me).IsNull());

    Command("online off");
    std::vector<TeamsState> failures;
    const auto failed = [&](TeamsState state) { failures.push_back(state); };
    auto& service = *TeamsManager::Instance();
    Finish(service.JoinTeam("u", {}, failed));
    Finish(service.LeaveTeam({}, failed));
    Finish(service.CreateNewTeam("Owls", 0, "", "0", {}, failed));
    // Being offline is told apart from a refused write: each of the three calls reports
    // NETWORKFAILED exactly once, and the record is left alone.
    EXPECT_THAT(failures,
                ElementsAre(TeamsState::NETWORKFAILED, TeamsState::NETWORKFAILED, TeamsState::NETWORKFAILED));
    EXPECT_EQ(UserInfo::GetTeamId(), "t");
}

// What a start finds of a change of team that the last run left under way: the database decides.
TEST_F(Teams, AChangeLeftUnderWayIsFinishedOrUndoneAsTheDatabaseHasIt) {
    // One interrupted change: its kind, whether the database lists the player in team "t", and the
    // team and coins that the record should end with.
    struct Case {
        std::string kind;
        bool isListed;
        std::string teamAfter;
        int coinsAfter;
    };
    // A listed create is paid for now, 900 - 100 = 800, while an unlisted one costs nothing. An
    // unlisted join falls back to "old". A leave ends without a team either way, and a take-over
    // ends in "t" either way, adding the player if she isn't listed.
    for (const Case& c :
         {Case{PendingTeamChange::kCreate, true, "t", 800}, Case{PendingTeamChange::kCreate, false, "", 900},
          Case{PendingTeamChange::kJoin, true, "t", 900}, Case{PendingTeamChange::kJoin, false, "old", 900},
          Case{PendingTeamChange::kLeave, true, "", 900}, Case{PendingTeamChange::kLeave, false, "", 900},
          Case{PendingTeamChange::kTakeOver, true, "t", 900},
          Case{PendingTeamChange::kTakeOver, false, "t", 900}}) {
        const std::string where = c.kind + (c.isListed ? " listed" : " not listed");
        PutTeam("old", {{"a", 60}});
        // The team is written anew in each round, so a member added or removed by the round before
        // doesn't carry over.
        PutTeam("t", c.isListed ? std::vector<std::pair<std::string, int>>{{"a", 60}, {me, 50}}
                                : std::vector<std::pair<std::string, int>>{{"a", 60}});
        // A regional record that has drifted from its team, as older runs cut short left them.
        Online::WriteDatabase("teams", "team_leaderboard_local/NZ/t/Team_Capacity", 7);
        Online::WriteDatabase("teams", "team_leaderboard_local/NZ/t/Team_Score", 3);
        Online::WriteDatabase("teams", "teams_messages/t/mine",
                              Json::Object({{"Message_Type", "help"}, {"Message_SenderID", me}}));
        Player().lastLifeRequestMessageID = "mine";
        Player().coin = 900;
        // The record as it stood before the change: no team for a create, "old" for a join, "t"
        // for a leave or a take-over. It must be set before the next statement, which copies it
        // into leftTeamId.
        UserInfo::SetTeamId(c.kind == PendingTeamChange::kCreate ? ""
                            : c.kind == PendingTeamChange::kJoin ? "old"
                                                                 : "t");
        Player().teamChange = {.kind = c.kind, .teamId = "t", .leftTeamId = UserInfo::GetTeamId()};
        EXPECT_EQ(Finish(Systems::Run(FinishTeamChangeCommand())), TeamsState::SUCCESS) << where;
        EXPECT_EQ(UserInfo::GetTeamId(), c.teamAfter) << where;
        EXPECT_EQ(Player().coin, c.coinsAfter) << where;
        EXPECT_TRUE(Player().teamChange.kind.empty()) << where;
        // The database and the record have to agree on membership of "t", whichever of the two was
        // behind.
        EXPECT_EQ(!Read("teams/t/Users/" + me).IsNull(), c.teamAfter == "t") << where;
        const bool isLeft = c.kind == PendingTeamChange::kLeave;
        EXPECT_EQ(Read("teams_messages/t/mine").IsNull(), isLeft)
            << where << ": the life request goes with a leave";
        EXPECT_EQ(Player().lastLifeRequestMessageID.empty(), isLeft) << where;
        // It takes its team's numbers from a member; a team that the player is not in is its members' to set
        // right, and a leave made here steps it as it steps the team.
        const bool isIn = c.teamAfter == "t", leavesNow = isLeft && c.isListed;
        // The drifted count of 7 is replaced by the true one if the player ends up in the team. If
        // she is taken out now it is stepped to 6, and otherwise it stays 7.
        EXPECT_EQ(Read("team_leaderboard_local/NZ/t/Team_Capacity"),
                  isIn ? Read("teams/t/Team_Members") : Json(leavesNow ? 6 : 7))
            << where;
        // The score follows the same rule: a leave made now subtracts her level from the drifted
        // 3, which gives -47, and nothing corrects it.
        EXPECT_EQ(Read("team_leaderboard_local/NZ/t/Team_Score"),
                  isIn ? Read("teams/t/Team_Score") : Json(leavesNow ? 3 - 50 : 3))
            << where;
        if (isIn) EXPECT_EQ(Read("teams/t/Team_Members"), Json(Read("teams/t/Users").Size())) << where;
    }
    std::vector<std::pair<std::string, int>> fifty;
    for (int i = 0; i < 50; ++i) fifty.emplace_back(fmt::format("m{:02}", i), 10);
    PutTeam("full", fifty);
    UserInfo::SetTeamId("full");
    // The player is not among the fifty, so taking over would need a free place. The change still
    // counts as settled, with SUCCESS and no team.
    Player().teamChange = {.kind = PendingTeamChange::kTakeOver, .teamId = "full"};
    EXPECT_EQ(Finish(Systems::Run(FinishTeamChangeCommand())), TeamsState::SUCCESS);
    EXPECT_EQ(UserInfo::GetTeamId(), "") << "a team that has no room for this device is its no more";

    Player().teamChange = {.kind = PendingTeamChange::kJoin, .teamId = "t"};
    Command("online off");
    EXPECT_EQ(Finish(Systems::Run(FinishTeamChangeCommand())), TeamsState::NETWORKFAILED);
    EXPECT_EQ(Player().teamChange.kind, PendingTeamChange::kJoin) << "kept for another try";
}

// A team made just before a kill, and the next start's first change of team is a join of another.
TEST_F(Teams, AChangeOfTeamBeginsOnlyOnceTheLastIsSettled) {
    PutTeam("made", {{me, 50}});
    PutTeam("other", {{"a", 60}});
    Player().coin = 900;
    Player().teamChange = {.kind = PendingTeamChange::kCreate, .teamId = "made"};
    int joined = 0;
    // The pending create is settled first: the database lists the player, so 100 coins go and
    // "made" becomes her team. Only then does the join run, and it leaves "made" like any other
    // old team.
    Finish(TeamsManager::Instance()->JoinTeam("other", [&] { ++joined; }, {}));
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(Player().coin, 800) << "the team made was paid for";
    EXPECT_EQ(UserInfo::GetTeamId(), "other");
    EXPECT_TRUE(Read("teams/made").IsNull()) << "and left by its only member, who is in one team";

    // A leave made before a kill is done when the player asks for it again; a team made is the only one.
    auto& service = *TeamsManager::Instance();
    Player().teamChange = {.kind = PendingTeamChange::kLeave, .teamId = "other"};
    // The leave had already reached the database before the kill. Asking again settles it and
    // reports success once, though no membership is left to remove.
    Online::WriteDatabase("teams", "teams/other/Users/" + me, {});
    int left = 0;
    Finish(service.LeaveTeam([&] { ++left; }, {}));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(UserInfo::GetTeamId(), "");
    PutTeam("made", {{me, 50}});
    Player().teamChange = {.kind = PendingTeamChange::kCreate, .teamId = "made"};
    std::vector<TeamsState> failures;
    // Settling the pending create puts the player in "made", so the second create is refused, and
    // no team of that name may be left in the database.
    Finish(service.CreateNewTeam("Second", 0, "", "0", {},
                                 [&](TeamsState state) { failures.push_back(state); }));
    EXPECT_THAT(failures, ElementsAre(TeamsState::CREATENEWTEAMFAILED));
    EXPECT_EQ(UserInfo::GetTeamId(), "made");
    for (const auto& [id, team] : Read("teams").AsObject())
        EXPECT_NE(team["Team_Name"], Json("Second")) << id;
}

TEST_F(Teams, ReadingATeamThatIsGoneForgetsItOnlyIfItWasOurs) {
    auto& service = *TeamsManager::Instance();
    int listed = 0, failed = 0;
    Finish(service.ListTeams([&](auto) { ++listed; }, [&] { ++failed; }));
    EXPECT_EQ(std::pair(listed, failed), std::pair(0, 1)) << "no teams at all is a failure";

    UserInfo::SetTeamId("mine");
    std::vector<std::optional<TeamInfo>> answers;
    const auto answer = [&](const std::optional<TeamInfo>& team) { answers.push_back(team); };
    // Neither team exists. Asking about someone else's leaves the player's id alone, while asking
    // about her own clears it.
    Finish(service.GetTeamInfo("other", answer));
    EXPECT_EQ(UserInfo::GetTeamId(), "mine");
    Finish(service.GetTeamInfo("mine", answer));
    EXPECT_EQ(UserInfo::GetTeamId(), "");
    ASSERT_EQ(answers.size(), 2u);
    // Both questions are still answered, each with an empty optional, so a caller is not left
    // waiting.
    EXPECT_FALSE(answers[0] || answers[1]);
}

class Chat : public Teams {
protected:
    void SetUp() override {
        // Must run first: it fills in me, which the team below uses as its owner.
        Teams::SetUp();
        PutTeam("t", {{me, 50}, {"mate", 40}});
        UserInfo::SetTeamId("t");
    }
    // Writes a request for lives straight into the chat under a chosen key. The count and the list
    // of helpers are set independently, so a request may claim four helps and name no helper.
    static void PutRequest(const std::string& key, const std::string& sender, int helps,
                           std::vector<std::string> helpers = {}) {
        HelpTeamMessageData request;
        request.Type = TeamMessage::HELP_MESSAGE_TYPE;
        request.TeamID = "t";
        request.Text = "asking for lives!";
        request.Time = 1;
        request.SenderID = sender;
        request.SenderName = "player " + sender;
        request.CurrentHelpCount = helps;
        request.HelpingUsersIDs = std::move(helpers);
        Online::WriteDatabase("teams", "teams_messages/t/" + key, request.ToDictionary());
    }
};

TEST_F(Chat, ARequestReplacesTheLastAndIsTrackedEvenWhenTheOldOneStays) {
    auto& service = *TeamsManager::Instance();
    int sent = 0;
    Finish(service.SendHelpTeamMessage([&] { ++sent; }, {}));
    const std::string first = Player().lastLifeRequestMessageID;
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(Player().lastLifeRequestTime.empty());
    Finish(service.SendHelpTeamMessage([&] { ++sent; }, {}));
    EXPECT_EQ(sent, 2);
    EXPECT_TRUE(Read("teams_messages/t/" + first).IsNull());
    const std::string second = Player().lastLifeRequestMessageID;
    EXPECT_EQ(Read("teams_messages/t/" + second + "/Message_CurrentHelpCount"), Json(0));

    // Only the removal of the old request fails. The new one is sent regardless, and the record
    // must follow it, with the count of helps already seen back at 0.
    Online::Client().network.Inject({.urlPart = "teams_messages/t/" + second, .method = "DELETE"});
    Finish(service.SendHelpTeamMessage([&] { ++sent; }, {}));
    EXPECT_FALSE(Read("teams_messages/t/" + second).IsNull());
    EXPECT_NE(Player().lastLifeRequestMessageID, second) << "the new request counts all the same";
    EXPECT_EQ(Player().lastLifeRequestCheckAmount, 0);
}

TEST_F(Chat, AHelpIsGivenOnceAndOnlyToARequestThatIsThere) {
    PutRequest("r", "mate", 4);
    const auto help = [this](const char* key) {
        return Finish(Systems::Run(HelpMessageHelpingTeamMateCommand(key)));
    };
    EXPECT_EQ(help("r"), TeamsState::SUCCESS);
    EXPECT_EQ(Read("teams_messages/t/r/Message_CurrentHelpCount"), Json(5));
    // Helpers are kept as an object with the user id as both key and value, which lets a second
    // help by the same player be recognised and refused.
    EXPECT_EQ(Read("teams_messages/t/r/Message_HelpingUsersIDs"), Json::Object({{me, me}}));
    EXPECT_EQ(help("r"), TeamsState::FAIL);
    EXPECT_EQ(Read("teams_messages/t/r/Message_CurrentHelpCount"), Json(5));
    EXPECT_EQ(help("gone"), TeamsState::NONE);
    EXPECT_TRUE(Read("teams_messages/t/gone").IsNull());
}

// Requests written before helpers were kept by id list them; each entry keeps its place.
TEST_F(Chat, AnOlderRequestThatListsItsHelpersIsHelpedOnceMore) {
    PutRequest("r", "mate", 1, {"x"});
    // Replaces the helpers with the older array form. On the next help the index turns into a key,
    // so ["x"] becomes an entry "0" with the value "x" beside the new helper's own.
    Online::WriteDatabase("teams", "teams_messages/t/r/Message_HelpingUsersIDs", Json::Array({"x"}));
    EXPECT_EQ(Finish(Systems::Run(HelpMessageHelpingTeamMateCommand("r"))), TeamsState::SUCCESS);
    EXPECT_EQ(Read("teams_messages/t/r/Message_HelpingUsersIDs"), Json::Object({{"0", "x"}, {me, me}}));
    EXPECT_EQ(Read("teams_messages/t/r/Message_CurrentHelpCount"), Json(2));
    EXPECT_EQ(Finish(Systems::Run(HelpMessageHelpingTeamMateCommand("r"))), TeamsState::FAIL);
}

TEST_F(Chat, TheServiceReadsAWholeChatOnceAndNothingWhenTheReadFailsOrTheTeamIsAnothers) {
    NotificationTeamMessageData line;
    line.Type = TeamMessage::NOTIFICATION_MESSAGE_TYPE;
    line.TeamID = "t";
    line.Text = "Mira joined the team!";
    Online::WriteDatabase("teams", "teams_messages/t/a", line.ToDictionary());
    PutRequest("b", "mate", 2);
    Online::WriteDatabase("teams", "teams_messages/t/c", Json::Object({{"Message_Type", "poll"}}));
    std::vector<TeamMessages> answers;
    const auto answer = [&](const TeamMessages& messages) { answers.push_back(messages); };
    // The player belongs to "quiet", which has no chat, so an empty list is a proper answer there.
    // In "other" a chat exists but she is no member, so no answer comes.
    PutTeam("quiet", {{me, 50}});
    PutTeam("other", {{"mate", 40}});
    Online::WriteDatabase("teams", "teams_messages/other/a", line.ToDictionary());
    auto& service = *TeamsManager::Instance();
    Finish(service.GetTeamMessages("t", answer));
    Finish(service.GetTeamMessages("quiet", answer));
    Finish(service.GetTeamMessages("other", answer));
    Command("online off");
    Finish(service.GetTeamMessages("t", answer));

    ASSERT_EQ(answers.size(), 2u) << "a failed read gives no answer, and only members read a team's chat";
    ASSERT_EQ(answers[0].size(), 2u) << "a kind that no one knows is left out";
    EXPECT_EQ(answers[0][0]->Text, "Mira joined the team!");
    // Asserted before the cast, since a dynamic_cast to a reference throws if the message is of
    // another type.
    ASSERT_EQ(answers[0][1]->Type, TeamMessage::HELP_MESSAGE_TYPE);
    EXPECT_EQ(dynamic_cast<const HelpTeamMessageData&>(*answers[0][1]).CurrentHelpCount, 2);
    EXPECT_TRUE(answers[1].empty());
}

TEST_F(Chat, HelpsBecomeExtraLivesUpToTheLimitAndAFailedReadKeepsTheRequest) {
    struct Case {
        int extraLives, counted, helps, expectedLives;
    };
    // Only helps beyond those already counted give lives. With 9 lives and 3 - 1 = 2 new helps the
    // limit cuts 11 to 10; 13 lives are above the limit and are not lowered; 3 of 3 counted gives
    // nothing; 2 + 2 makes 4.
    for (const Case& c : {Case{9, 1, 3, 10}, Case{13, 0, 2, 13}, Case{2, 3, 3, 2}, Case{2, 1, 3, 4}}) {
        PutRequest("r", me, c.helps);
        Player().lastLifeRequestMessageID = "r";
        Player().lastLifeRequestCheckAmount = c.counted;
        Player().extraLife = c.extraLives;
        Finish(TeamsManager::Instance()->CheckExtraLives());
        EXPECT_EQ(Player().extraLife, c.expectedLives) << c.extraLives << " " << c.helps;
        // Helps that the limit swallowed are counted too, so they don't turn into lives at a later
        // check.
        EXPECT_EQ(Player().lastLifeRequestCheckAmount, c.helps);
    }
    // The stored request has 3 helps, so a read that succeeded would move this 1. Offline, the id,
    // the count and the time must all stay for the next check.
    Player().lastLifeRequestCheckAmount = 1;
    Player().lastLifeRequestTime = "03-01-2027 10:00:00";
    Command("online off");
    Finish(TeamsManager::Instance()->CheckExtraLives());
    EXPECT_EQ(Player().lastLifeRequestMessageID, "r");
    EXPECT_EQ(Player().lastLifeRequestCheckAmount, 1);
    EXPECT_EQ(Player().lastLifeRequestTime, "03-01-2027 10:00:00");
}

TEST_F(Chat, TheReaderKeepsTheNewestHundredOfKnownKindsAndStopsWhenAsked) {
    Json messages = Json::Object();
    for (int i = 0; i < 110; ++i) {
        NotificationTeamMessageData line;
        line.Type = TeamMessage::NOTIFICATION_MESSAGE_TYPE;
        line.TeamID = "t";
        line.Text = fmt::format("line {}", i);
        line.Time = 638'000'000'000'000'000 + i;  // Beyond what a double holds exactly.
        // Keys run from k200 down to k091 while the times rise, so key order is the reverse of age
        // and the reader has to sort by time.
        messages.Set(fmt::format("k{:03}", 200 - i), line.ToDictionary());
    }
    // A kind the reader doesn't know must be dropped, and must not use up one of the hundred
    // places.
    messages.Set("odd", Json::Object({{"Message_Type", "poll"}, {"Message_Text", "?"}}));
    Online::WriteDatabase("teams", "teams_messages/t", messages);

    std::vector<TeamMessages> seen;
    GetTeamMessagesCommand reader("t");
    // Set before Execute, so that the first answer already has somewhere to go.
    reader.TeamMessagesCallback = [&](const TeamMessages& list) { seen.push_back(list); };
    reader.Execute();
    Wait(1);
    ASSERT_FALSE(seen.empty());
    ASSERT_EQ(seen.back().size(), 100u);
    // Of 110 lines the ten oldest, 0 to 9, fall away, and the rest come oldest first.
    EXPECT_EQ(seen.back().front()->Text, "line 10");
    EXPECT_EQ(seen.back().back()->Text, "line 109");
    // Doubles of this size lie 128 apart, so a time that passed through one would come back as 128
    // more than the base and not 109.
    EXPECT_EQ(seen.back().back()->Time, 638'000'000'000'000'109);

    reader.DeactivateValueListener();
    const size_t heard = seen.size();
    // Writes to the very chat that was being listened to, so an unchanged number of answers shows
    // that the listener is really gone.
    Finish(Systems::Run(SendPlayerMessageCommand("t", "hi", me, "Mira")));
    EXPECT_EQ(seen.size(), heard);
}

}  // namespace
}  // namespace Systems
