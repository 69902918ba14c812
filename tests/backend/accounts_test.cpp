#include "backend/base/jwt.h"
#include "backend/online_fixture.h"
#include "platform/device/clock.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

constexpr auto kDenied = DatabaseError::PermissionDenied;

class AccountsTest : public BothWays {};
RUN_BOTH_WAYS(AccountsTest);

std::string SubjectOf(const std::string& idToken) {
    const size_t first = idToken.find('.'), last = idToken.rfind('.');
    return Json::Parse(Backend::FromBase64Url(idToken.substr(first + 1, last - first - 1)).value())["sub"]
        .AsString();
}

DatabaseReference CopyOf(OnlineClient& client, const AuthUser& linked) {
    return At(client, "players", "PlayerDataState/facebookcom_" + linked.providers.at(0).userId);
}

TEST_P(AccountsTest, OverlappingSignInsGiveOneUserWhoIsKeptAcrossRuns) {
    Me().auth.SignOut();
    const Task<AuthUser> first = Me().auth.SignInAnonymously(), second = Me().auth.SignInAnonymously();
    Await(At(Me(), "default", "early").Set(1));  // Waits for the sign-in.
    const std::string id = first.Result().userId;
    EXPECT_EQ(second.Result().userId, id);
    Await(Me().auth.UpdateProfile("Nubo"));

    Restart();
    Me().network.SetOnline(false);
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Token(true)), AuthErrorCode::NetworkRequestFailed);
    EXPECT_EQ(Me().auth.UserId(), id);
    EXPECT_EQ(Me().auth.CurrentUser()->displayName, "Nubo");
    EXPECT_FALSE(Me().secondaryAuth.CurrentUser());
    Me().network.SetOnline(true);
    EXPECT_EQ(SubjectOf(Await(Me().auth.Token())), id);
}

TEST_P(AccountsTest, TheServerCopyFollowsTheLoginToASecondDevice) {
    const AuthUser first = Await(Me().auth.Link(LogIn(Me(), "Ada")));
    EXPECT_EQ(first.providers.at(0).displayName, "Ada");
    const std::string oldEntry = "leaderboard/" + first.userId;
    Await(At(Me(), "default", oldEntry).Set(R"({"Level": 9})"_json));
    EXPECT_TRUE(Await(Me().auth.Unlink("facebook.com")).IsAnonymous());
    Await(CopyOf(Me(), first).Set("progress"));

    const auto second = NewPlayer();
    EXPECT_EQ(ErrorCode(CopyOf(*second, first).Get()), kDenied);
    EXPECT_EQ(ErrorCode(At(*second, "default", oldEntry).Remove()), kDenied);
    Await(second->auth.Link(LogIn(*second, "ada")));
    EXPECT_EQ(Await(CopyOf(*second, first).Get()).Value(), "progress");
    EXPECT_EQ(ErrorCode(At(*second, "default", oldEntry + "/Level").Set(1)), kDenied);
    Await(At(*second, "default", oldEntry).Remove());
    EXPECT_EQ(ErrorCode(CopyOf(Me(), first).Set("stale")), kDenied);

    // Taking the login back from an account that still has it deletes that account.
    const Credential login = Me().socialLogin.GetCredential();
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Link(login)), AuthErrorCode::CredentialAlreadyInUse);
    EXPECT_EQ(Await(Me().secondaryAuth.SignIn(login)).userId, second->auth.UserId());
    Await(Me().secondaryAuth.DeleteUser());
    EXPECT_EQ(Await(Me().auth.Link(login)).userId, first.userId);
    EXPECT_EQ(ErrorCode<AuthError>(second->auth.Token(true)), AuthErrorCode::UserNotFound);
    EXPECT_FALSE(second->auth.CurrentUser());
}

TEST_F(OnlineTest, DeletingNeedsARecentSignInAndLeavesTimeToCleanUp) {
    const AuthUser user = Await(Me().auth.Link(LogIn(Me(), "Ada")));
    Await(CopyOf(Me(), user).Set("progress"));
    Online::WriteDatabase("default", "local_leaderboard/NZ/" + user.userId, R"({"Level": 9})"_json);
    Clock::Advance(TimeSpan::FromDays(90));
    Restart();

    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.DeleteUser()), AuthErrorCode::RequiresRecentLogin);
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Reauthenticate(LogIn(*NewPlayer(), "Eve"))),
              AuthErrorCode::UserMismatch);
    Await(Me().auth.Reauthenticate(Me().socialLogin.GetCredential()));
    Await(Me().auth.DeleteUser());
    EXPECT_FALSE(Me().auth.CurrentUser());
    EXPECT_EQ(ErrorCode(At(Me(), "default", "anything").Set(1)), kDenied);
    At(Me(), "default", "local_leaderboard/NZ/" + user.userId).Remove();
    CopyOf(Me(), user).Remove();
    EXPECT_NE(Await(Me().auth.SignInAnonymously()).userId, user.userId);
    EXPECT_EQ(Online::ReadDatabase("default", ""), Json());
    EXPECT_EQ(Online::ReadDatabase("players", ""), Json());
}

TEST_F(OnlineTest, TheTestLoginChecksThePasswordAndNeverStoresIt) {
    LogIn(*NewPlayer(), "Ada");
    SocialLogin& login = Me().socialLogin;
    bool isShown = false;
    login.OnDialogRequested.Subscribe(*this, [&] { isShown = true; });
    const Task<SocialLoginResult> attempt = login.LogIn();
    RunUntil([&] { return isShown; });
    EXPECT_THROW(Await(login.Submit("Ada", "guess")), Failure);
    login.Cancel();
    EXPECT_TRUE(attempt.Result().cancelled);
    EXPECT_FALSE(login.IsLoggedIn());
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Link({"facebook.com", Await(Me().auth.Token())})),
              AuthErrorCode::InvalidCredential);

    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder::Path())) {
        if (file.is_regular_file()) EXPECT_EQ(ReadFile(file).data.find("hunter2"), std::string::npos) << file;
    }
}

TEST_F(OnlineTest, ASeedRepeatsIdsAndKeys) {
    const auto firstRun = [](uint64_t seed) {
        Online::Disconnect();
        for (const char* folder : {"backend", "online"}) remove_all(DataFolder::File(folder));
        Online::Connect({.seed = seed});
        const std::string id = Await(Me().auth.SignInAnonymously()).userId;
        return id + At(Me(), "teams", "teams").Push().Key();
    };
    EXPECT_EQ(firstRun(5), firstRun(5));
    EXPECT_NE(firstRun(5), firstRun(6));
}

}  // namespace
}  // namespace Platform
