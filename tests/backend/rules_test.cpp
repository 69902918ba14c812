#include "backend/online_fixture.h"

namespace Platform {
namespace {

// "ME" stands for the writer's id. The writer is a member of the team "own" and has left the team "left".
const char* const kTeams = R"({
    "teams": {"own": {"Users": {"ME": 1, "mate": 1}}, "left": {"Users": {"mate": 1}}},
    "teams_messages": {
        "own": {"ask": {"Message_Type": "help", "Message_SenderID": "mate", "Message_CurrentHelpCount": 1,
                        "Message_HelpingUsersIDs": ["x"]},
                "helped": {"Message_Type": "help", "Message_SenderID": "mate", "Message_CurrentHelpCount": 1,
                           "Message_HelpingUsersIDs": ["ME"]},
                "mine": {"Message_Type": "help", "Message_SenderID": "ME", "Message_CurrentHelpCount": 0}},
        "left": {"ask": {"Message_Type": "help", "Message_SenderID": "mate", "Message_CurrentHelpCount": 0},
                 "mine": {"Message_Type": "help", "Message_SenderID": "ME", "Message_CurrentHelpCount": 0}},
        "emptied": {"old": {"Message_Type": "player", "Message_SenderID": "mate"}}}})";

const struct {
    bool isAllowed;
    const char *instance, *path, *update;
} kWrites[] = {
    {false, "levels", "", R"({"levels_data/1": 1})"},
    {false, "players", "", R"({"PlayerDataState/facebookcom_other": 1})"},
    {false, "players", "PlayerDataState/facebookcom_other", R"({"User_ID": "ME"})"},
    {true, "default", "", R"({"league_events_leaderboard/ME": {"LeagueScore": 1}})"},
    {true, "default", "", R"({"leaderboard/ME/User_Name": "a", "local_leaderboard/NZ/ME/User_Name": "a"})"},
    {false, "default", "", R"({"league_events_leaderboard/mate/LeagueScore": 0})"},
    {false, "default", "", R"({"league_events_leaderboard/mate": null})"},
    {false, "default", "", R"({"league_events_leaderboard": {"ME": {"LeagueScore": 1}}})"},
    {false, "default", "", R"({"leaderboard/ME/Level": 1, "local_leaderboard/NZ/mate/Level": 1})"},

    {true, "teams", "teams_messages/own/new", R"({"Message_Type": "player", "Message_SenderID": "ME"})"},
    {false, "teams", "teams_messages/own/new", R"({"Message_Type": "player", "Message_SenderID": "mate"})"},
    {false, "teams", "teams_messages/left/new", R"({"Message_Type": "player", "Message_SenderID": "ME"})"},
    {false, "teams", "teams_messages/own/new",
     R"({"Message_Type": "help", "Message_SenderID": "ME", "Message_HelpingUsersIDs": ["mate"]})"},
    {false, "teams", "teams_messages/own/ask", R"({"Message_SenderID": "ME"})"},
    {false, "teams", "teams_messages/own/mine", R"({"Message_CurrentHelpCount": 5})"},

    {true, "teams", "teams_messages/own/ask",
     R"({"Message_CurrentHelpCount": 2, "Message_HelpingUsersIDs/1": "ME"})"},
    {false, "teams", "teams_messages/own/ask",
     R"({"Message_CurrentHelpCount": 2, "Message_HelpingUsersIDs/1": "y"})"},
    {false, "teams", "teams_messages/own/ask",
     R"({"Message_CurrentHelpCount": 5, "Message_HelpingUsersIDs/1": "ME"})"},
    {false, "teams", "teams_messages/own/helped",
     R"({"Message_CurrentHelpCount": 2, "Message_HelpingUsersIDs/1": "ME"})"},
    {false, "teams", "teams_messages/left/ask",
     R"({"Message_CurrentHelpCount": 1, "Message_HelpingUsersIDs": ["ME"]})"},

    {true, "teams", "teams_messages/left/new", R"({"Message_Type": "notification"})"},
    {true, "teams", "teams_messages", R"({"left/mine": null})"},
    {true, "teams", "teams_messages", R"({"emptied": null})"},
    {false, "teams", "teams_messages", R"({"own/ask": null})"},
    {false, "teams", "teams_messages", R"({"left": null})"},
};

TEST_F(OnlineTest, AccessRulesJudgeEveryRecordThatAWriteChanges) {
    const auto asMe = [](const char* text) {
        return Json::Parse(ReplaceAll(text, "ME", Me().auth.UserId()));
    };
    for (const auto& [isAllowed, instance, path, update] : kWrites) {
        SCOPED_TRACE(fmt::format("{} {}", path, update));
        Online::WriteDatabase("teams", "", asMe(kTeams));
        Online::WriteDatabase("default", "",
                              R"({"league_events_leaderboard": {"mate": {"LeagueScore": 5}}})"_json);
        const Json before = Online::ReadDatabase(instance, "");
        const auto error = ErrorCode(At(Me(), instance, path).Update(asMe(update)));
        EXPECT_EQ(error, isAllowed ? std::nullopt : std::optional(DatabaseError::PermissionDenied));
        EXPECT_EQ(Online::ReadDatabase(instance, "") != before, isAllowed);
    }
}

TEST_F(OnlineTest, AListenerThatMayNotReadGetsAnErrorAndNoValue) {
    const AuthUser user = Await(Me().auth.Link(LogIn(Me(), "Ada")));
    const std::string copy = "PlayerDataState/facebookcom_" + user.providers.at(0).userId;
    int values = 0, errors = 0;
    for (const std::string& path : {copy, std::string("PlayerDataState")}) {
        At(Me(), "players", path)
            .Listen(
                *this, [&](auto&) { ++values; }, [&](auto&) { ++errors; });
    }
    Await(Me().auth.Unlink("facebook.com"));
    EXPECT_EQ(std::pair(values, errors), std::pair(1, 1));

    const auto next = NewPlayer();
    Await(next->auth.Link(LogIn(*next, "Ada")));
    Await(At(*next, "players", copy).Set("private"));
    Frame::RunFor(5);
    EXPECT_EQ(std::pair(values, errors), std::pair(1, 2));
}

}  // namespace
}  // namespace Platform
