// Signing in, linking and the server copy, against the embedded backend.
#include <gmock/gmock.h>

#include "core/connection/connection_state_manager.h"
#include "core/record/save_manager.h"
#include "engine/base/log.h"
#include "engine/object/frame.h"
#include "platform/online/online.h"
#include "services/account/auth_manager.h"
#include "services/account/auth_utils.h"
#include "services/account/facebook_auth.h"
#include "services/account/login_state_manager.h"
#include "services/remote_config/remote_config_data_manager.h"
#include "services/setup/services_layout.h"
#include "social/boards/leaderboard_manager.h"

namespace Systems {
namespace {

using enum PopupAccountType;
using State = SignInState::State;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs the account services against the embedded backend, with a record and a connection but no
// menu. The popups that the services ask for are collected instead of shown, so a test can compare
// the outcome of each login as a list.
class Account : public testing::Test {
protected:
    void SetUp() override {
        // Subscribing before the services are built means that no early popup is missed.
        AuthManager::OnAccountStatePopup.Subscribe(App(),
                                                   [this](PopupAccountType type) { popups.push_back(type); });
        // Nothing is drawn for the login dialog; the tests answer it through Submit or Cancel.
        Client().socialLogin.OnDialogRequested.Subscribe(App(), [] {});
        Build(Scenes::Persistent(), "Systems", [](Object& systems) {
            systems.Add<SaveManager>();
            systems.Add<ConnectionStateManager>();  // For the board entries that follow the account.
            AddServices(systems);
        });
    }
    // A fault logged in any of these tests fails it, even when its own expectations hold.
    void TearDown() override { EXPECT_THAT(Log::TakeFaults(), IsEmpty()); }

    static OnlineClient& Client() { return Online::Client(); }
    static void Settle() { Frame::RunFor(5); }
    // The copy is filed under the social login and not under the game's user, which is why a
    // second user can find it.
    static std::string CopyPath() {
        return "PlayerDataState/" + AuthUtils::GenerateProviderIDString("facebook.com");
    }

    // Goes through a complete login and returns the popups it caused. Work still under way is
    // finished first, so that its popups are cleared and not mistaken for those of this login. The
    // short run of frames gives the dialog time to open before it is answered.
    std::vector<PopupAccountType> LogIn() {
        Settle();
        popups.clear();
        FacebookAuth::Instance()->Facebook_Login();
        Frame::RunFor(0.1f);
        Client().socialLogin.Submit("Mira", "long enough");
        Settle();
        return popups;
    }
    // This removes the link to the social account, and on success the server copy is written. A
    // login alone writes no copy.
    static void LogOut() {
        AuthManager::Instance()->UnlinkFromProvider("facebook.com");
        Settle();
    }
    // The record is reset between signing out and signing in, so the new user does not begin with
    // the old one's progress.
    static void BecomeANewPlayer() {
        AuthManager::Instance()->SignOut();
        SaveManager::SwitchDefaultPlayerDataStates();
        AuthManager::Instance()->SignInOperations();
        Settle();
    }

    std::vector<PopupAccountType> popups;
};

TEST_F(Account, AnOfflineStartGoesOnAndSignsInWhenTheConnectionComes) {
    Client().network.SetOnline(false);
    Settle();
    // The fetch counts as complete without a connection, so a start that waits for it does not
    // hang.
    EXPECT_TRUE(RemoteConfigDataManager::IsFetchComplete());
    EXPECT_EQ(SignInState::GetState(), State::Unknown);

    Client().network.SetOnline(true);
    Settle();
    EXPECT_EQ(SignInState::GetState(), State::Anonymous);
    EXPECT_THAT(UserInfo::GetPlayerName(), testing::MatchesRegex("Player_[0-9]+"));
    EXPECT_EQ(Client().auth.CurrentUser()->displayName, UserInfo::GetPlayerName());
    EXPECT_THAT(UserInfo::GetPlayerID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(UserInfo::GetCountryCode(), "");
}

// One social login is used first by the same user again and then by a new one. The same user keeps
// the local level of 32 over the copy's 31, whereas the new user takes over the copy with its
// level and broom.
TEST_F(Account, ProgressFollowsTheSocialAccountToAnotherUser) {
    EXPECT_THAT(LogIn(), ElementsAre(FacebookSignInSuccess));
    EXPECT_EQ(UserInfo::GetPlayerName(), "Mira");
    Player().level = 31;
    Player().claimedBrooms.insert("Broom_Gold");
    LogOut();
    EXPECT_EQ(SignInState::GetState(), State::SignedOut);

    Player().level = 32;
    EXPECT_THAT(LogIn(), ElementsAre(FacebookSignInSuccess));
    EXPECT_EQ(Player().level, 32) << "the same user's copy is older than the local record";
    const std::string first = UserInfo::GetUserID();
    // Reads a user's entry on both the world board and the country board, as the two have to
    // change together.
    const auto entries = [](const std::string& user) {
        return std::pair(Online::ReadDatabase("default", "leaderboard/" + user + "/Level"),
                         Online::ReadDatabase("default", fmt::format("local_leaderboard/{}/{}/Level",
                                                                     UserInfo::GetCountryCode(), user)));
    };
    LeaderboardManager::WriteLeaderBoardEntryForLevel(31);
    Settle();
    ASSERT_EQ(entries(first), std::pair(Json(31), Json(31)));

    BecomeANewPlayer();  // The first user still holds the account, so this link is a conflict.
    EXPECT_THAT(LogIn(), ElementsAre(FacebookSignInSuccess));
    EXPECT_EQ(Player().level, 31);
    EXPECT_TRUE(Player().claimedBrooms.contains("Broom_Gold"));
    EXPECT_EQ(entries(first), std::pair(Json(), Json()))
        << "the login's new holder took the old entries away";
    // The new holder gets entries of 30, one below the adopted level of 31.
    EXPECT_EQ(entries(UserInfo::GetUserID()), std::pair(Json(30), Json(30)));
    EXPECT_TRUE(LoginStateManager::isNewAppLogin);
    EXPECT_EQ(Online::ReadDatabase("players", CopyPath() + "/User_ID"), Json(UserInfo::GetUserID()));
}

// Each failure hits another stage: the sign-in request fails, the sign-in is cancelled, or the
// server copy cannot be reached. All must end with one popup and an anonymous user, even where the
// link itself had already been possible.
TEST_F(Account, ASignInThatFailsSaysSoAndLeavesNoLink) {
    LogIn();
    LogOut();
    // The copy is remembered after the logout that wrote it and compared at the end, so one check
    // covers all the failures.
    const Json copy = Online::ReadDatabase("players", CopyPath());
    for (const InjectedFailure& failure : {InjectedFailure{.urlPart = "signInWithIdp"},
                                           {.urlPart = "signInWithIdp", .cancel = true},
                                           {.urlPart = "PlayerDataState"}}) {
        Client().network.Inject(failure);
        EXPECT_THAT(LogIn(), ElementsAre(FacebookSignInFail)) << failure.urlPart;
        EXPECT_TRUE(Client().auth.CurrentUser()->IsAnonymous());
    }

    popups.clear();
    FacebookAuth::Instance()->Facebook_Login();  // An earlier access token is still at hand.
    Frame::RunFor(0.1f);
    Client().socialLogin.Cancel();
    Settle();
    EXPECT_THAT(popups, ElementsAre(FacebookSignInFail));
    EXPECT_TRUE(Client().auth.CurrentUser()->IsAnonymous());
    EXPECT_EQ(Online::ReadDatabase("players", CopyPath()), copy);
    // A cancelled login must not leave the game's time stopped or slowed.
    EXPECT_EQ(Time::scale, 1);
}

// An unlink that is refused or never answered leaves the player linked, and the server copy as it was before,
// or absent: another device that signs in adopts nothing of this moment.
TEST_F(Account, ASignOutWhoseUnlinkFailsLeavesTheCopyAsItWas) {
    const InjectedFailure failures[] = {{.urlPart = "accounts:update", .response = {503, "Unavailable"}},
                                        {.urlPart = "accounts:update"}};
    LogIn();
    // The first round has no copy, because a login alone does not write one. The successful logout
    // at the end of that round creates it for the second.
    for (const bool hasCopy : {false, true}) {
        const Json copy = Online::ReadDatabase("players", CopyPath());
        EXPECT_EQ(copy.IsNull(), !hasCopy);
        for (const InjectedFailure& failure : failures) {
            SCOPED_TRACE(failure.response.status);
            // The level changes before each attempt, so a copy written for the failed logout would
            // differ from the remembered one.
            ++Player().level;
            Client().network.Inject(failure);
            popups.clear();
            LogOut();
            EXPECT_THAT(popups, ElementsAre(FacebookSignOutFail));
            EXPECT_EQ(SignInState::GetState(), State::Facebook);
            EXPECT_EQ(Online::ReadDatabase("players", CopyPath()).Dump(), copy.Dump());
        }
        LogOut();
        LogIn();
    }
}

// A rename whose profile update the game did not live to send is the record's, and the profile follows it.
TEST_F(Account, AChosenNameOutlivesAProfileThatNeverHeardOfIt) {
    Settle();
    // The name is put straight into the record and the profile is not told. Running the sign-in
    // steps again must then carry it from the record to the profile, and not the other way round.
    Player().userInfo.playerNameChangeCount = 1;
    UserInfo::SetPlayerName("Chosen");
    AuthManager::Instance()->SignInOperations();
    Settle();
    EXPECT_EQ(UserInfo::GetPlayerName(), "Chosen");
    EXPECT_EQ(Client().auth.CurrentUser()->displayName, "Chosen");
}

TEST_F(Account, AnUnusableCopyKeepsTheLocalRecord) {
    LogIn();
    Player().level = 9;
    // The inventories are a JSON null, a text that breaks off, and valid JSON whose level is an
    // object instead of a number.
    for (const char* inventory : {"null", "{", R"({"level":{}})"}) {
        LogOut();
        // Logging out writes a good copy, so the bad one has to replace it afterwards. It names
        // another user because the same user's older copy would be passed over anyway.
        Online::WriteDatabase(
            "players", CopyPath(),
            Json::Object({{"Inventory", inventory}, {"LastLoginTime", "then"}, {"User_ID", "another"}}));
        EXPECT_THAT(LogIn(), ElementsAre(FacebookSignInSuccess));
        EXPECT_EQ(Player().level, 9);
    }
}

TEST_F(Account, DeletionRemovesTheCopyEvenLongAfterTheSignIn) {
    LogIn();
    // Logging out and in again is what puts a copy on the server for the deletion to remove.
    LogOut();
    LogIn();
    // The path and the user ID are taken now, since the deletion is followed by a sign-in as a new
    // user.
    const std::string copy = CopyPath();
    const std::string user = UserInfo::GetUserID();
    // Two days make the sign-in an old one, and a backend may demand a recent sign-in before it
    // deletes an account.
    Clock::Advance(TimeSpan::FromDays(2));
    AuthManager::Instance()->DeleteUserAsync();
    Settle();
    EXPECT_NE(UserInfo::GetUserID(), user);
    EXPECT_TRUE(Online::ReadDatabase("players", copy).IsNull());
}

TEST_F(Account, DeletingAnAccountThatNeverLinkedRemovesNothingAndReportsNoFailure) {
    Settle();
    std::vector<std::string> lines;
    Log::SetListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::string user = UserInfo::GetUserID();
    AuthManager::Instance()->DeleteUserAsync();
    Settle();
    // The listener refers to a local list, so it is removed before that list goes out of scope.
    Log::SetListener(nullptr);
    EXPECT_NE(UserInfo::GetUserID(), user);
    EXPECT_THAT(lines, testing::Contains("User deleted successfully."));
    // With no link there is no copy to remove, and that must not be logged as a failed deletion.
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("Failed to delete"))));
}

}  // namespace
}  // namespace Systems
