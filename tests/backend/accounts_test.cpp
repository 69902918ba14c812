/*
 * Drives accounts through whole lives: signing in, linking a social login, losing it to another
 * player, deleting, and renewing tokens. Most tests act through Me() and further clients from
 * NewPlayer(), write records under one account, then check which account may still reach them. The
 * last one hands raw requests to a Backend::Server and reads its answers directly. Steps within a
 * test build on each other, since each changes who holds the login or which token counts, so they
 * cannot be reordered freely.
 */
#include "backend/base/jwt.h"
#include "backend/online_fixture.h"
#include "backend/server.h"
#include "platform/device/clock.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

constexpr auto kDenied = DatabaseError::PermissionDenied;

// Open rules would let every signed-in player read and write anything, and the denials expected
// below would not come.
class AccountsTest : public BothWays {
    bool HasOpenRules() const override { return false; }
};

// The same closed rules for a test that runs one way only, through TEST_F.
class AccountRulesTest : public OnlineTest {
    bool HasOpenRules() const override { return false; }
};
RUN_BOTH_WAYS(AccountsTest);

// Reads the middle of a token's three parts without checking its signature. In "h.p.s" the dots
// are at 1 and 3, so substr(2, 1) gives "p".
Json ClaimsOf(const std::string& idToken) {
    const size_t first = idToken.find('.'), last = idToken.rfind('.');
    return Json::Parse(Backend::FromBase64Url(idToken.substr(first + 1, last - first - 1)).value());
}

std::string SubjectOf(const std::string& idToken) {
    return ClaimsOf(idToken)["sub"].AsString();
}

// The path is built from the login's id, not the account's, so it stays the same when the login
// moves to another account. The user passed must have been linked when it was read, as at(0)
// throws on an empty list.
DatabaseReference CopyOf(OnlineClient& client, const AuthUser& linked) {
    return At(client, "players", "PlayerDataState/facebookcom_" + linked.providers.at(0).userId);
}

TEST_P(AccountsTest, OverlappingSignInsGiveOneUserWhoIsKeptAcrossRuns) {
    // Starting signed out makes both calls below ask for an account at once; the second must share
    // the first's.
    Me().auth.SignOut();
    const Task<AuthUser> first = Me().auth.SignInAnonymously(), second = Me().auth.SignInAnonymously();
    Await(At(Me(), "levels", "levels_data_1/1").Get());  // Waits for the sign-in.
    // Result() is read without awaiting, which relies on the database read above having waited for
    // the sign-in.
    const std::string id = first.Result().userId;
    EXPECT_EQ(second.Result().userId, id);
    Await(Me().auth.UpdateProfile("Nubo"));

    Restart();
    // Offline right after a restart, the id and the name can come only from what the device kept.
    Me().network.SetOnline(false);
    // A renewal that fails for want of a network must not sign the user out, as the next two lines
    // check.
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Token(true)), AuthErrorCode::NetworkRequestFailed);
    EXPECT_EQ(Me().auth.UserId(), id);
    EXPECT_EQ(Me().auth.CurrentUser()->displayName, "Nubo");
    EXPECT_FALSE(Me().secondaryAuth.CurrentUser());
    Me().network.SetOnline(true);
    EXPECT_EQ(SubjectOf(Await(Me().auth.Token())), id);
}

// The copy is written while the login is still linked, and a board entry names the login it was written
// under, so that the account that takes the login over may remove it.
TEST_P(AccountsTest, TheServerCopyFollowsTheLoginToASecondDevice) {
    // This value is a snapshot: it still lists the login after the unlink below, so CopyOf(...,
    // first) keeps naming the same node throughout.
    const AuthUser first = Await(Me().auth.Link(LogIn(Me(), "Ada")));
    EXPECT_EQ(first.providers.at(0).displayName, "Ada");
    const std::string oldEntry = "leaderboard/" + first.userId;
    const Json entry = Json::Object({{"User_ID", first.userId},
                                     {"Level", 9},
                                     {"TimeStamp", 0},
                                     {"Location", ""},
                                     {"Login", first.providers.at(0).userId}});
    Await(At(Me(), "default", oldEntry).Set(entry));
    Await(CopyOf(Me(), first).Set(Json::Object({{"User_ID", first.userId}, {"Inventory", "progress"}})));
    EXPECT_TRUE(Await(Me().auth.Unlink("facebook.com")).IsAnonymous());
    // The account that wrote the copy loses it together with the login.
    EXPECT_EQ(ErrorCode(CopyOf(Me(), first).Child("Inventory").Set("late")), kDenied);

    const auto second = NewPlayer();
    EXPECT_EQ(ErrorCode(CopyOf(*second, first).Get()), kDenied);
    EXPECT_EQ(ErrorCode(At(*second, "default", oldEntry).Remove()), kDenied);
    // The lower-case name reaches the same login as "Ada", or the copy found under the first
    // login's id would stay denied.
    Await(second->auth.Link(LogIn(*second, "ada")));
    EXPECT_EQ(Await(CopyOf(*second, first).Child("Inventory").Get()).Value(), "progress");
    // Holding the login gives the right to remove the old entry, not to change it: the write to
    // Level is refused, the removal after it goes through.
    EXPECT_EQ(ErrorCode(At(*second, "default", oldEntry + "/Level").Set(1)), kDenied);
    Await(At(*second, "default", oldEntry).Remove());
    EXPECT_EQ(ErrorCode(CopyOf(Me(), first).Child("Inventory").Set("stale")), kDenied);

    // Taking the login back from an account that still has it deletes that account.
    const Credential login = Me().socialLogin.GetCredential();
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Link(login)), AuthErrorCode::CredentialAlreadyInUse);
    // Signing in on secondaryAuth reaches the other account while the main one stays signed in, so
    // that it can be deleted and the login linked to the main account afterwards.
    EXPECT_EQ(Await(Me().secondaryAuth.SignIn(login)).userId, second->auth.UserId());
    Await(Me().secondaryAuth.DeleteUser());
    EXPECT_EQ(Await(Me().auth.Link(login)).userId, first.userId);
    // The second device finds out when it asks for a new token, and is then signed out.
    EXPECT_EQ(ErrorCode<AuthError>(second->auth.Token(true)), AuthErrorCode::UserNotFound);
    EXPECT_FALSE(second->auth.CurrentUser());
}

// A player cleans up before deleting the account: its token is good for nothing afterwards.
TEST_F(AccountRulesTest, DeletingNeedsARecentSignInAndEndsTheTokensRights) {
    const AuthUser user = Await(Me().auth.Link(LogIn(Me(), "Ada")));
    const std::string entry = "local_leaderboard/NZ/" + user.userId;
    Await(CopyOf(Me(), user).Set(Json::Object({{"Inventory", "progress"}})));
    Online::WriteDatabase("default", entry, Json::Object({{"User_ID", user.userId}, {"Level", 9}}));
    // Ninety days make the sign-in too old for a deletion, though the account itself is still kept
    // after the restart.
    Clock::Advance(TimeSpan::FromDays(90));
    Restart();

    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.DeleteUser()), AuthErrorCode::RequiresRecentLogin);
    // Another player's login does not count as signing in again; only the login linked to this
    // account does.
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Reauthenticate(LogIn(*NewPlayer(), "Eve"))),
              AuthErrorCode::UserMismatch);
    Await(Me().auth.Reauthenticate(Me().socialLogin.GetCredential()));
    Await(At(Me(), "default", entry).Remove());
    Await(CopyOf(Me(), user).Remove());
    // Taken just before the deletion, so the 401 below comes from the account being gone and not
    // from the token's age.
    const std::string token = Await(Me().auth.Token());
    Await(Me().auth.DeleteUser());
    EXPECT_FALSE(Me().auth.CurrentUser());
    const HttpRequest late = {"PUT", "/" + entry + ".json?auth=" + token, R"({"User_ID": "x", "Level": 1})"};
    EXPECT_EQ(Await(Me().network.Send(late)).status, 401);
    EXPECT_NE(Await(Me().auth.SignInAnonymously()).userId, user.userId);
    // Both databases end empty: the player's own removals worked, and the late write left nothing
    // behind.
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
    // A wrong password fails this submission but leaves the attempt open, so it takes Cancel to
    // end it. The attempt then has a result at once, marked as cancelled rather than faulted.
    EXPECT_THROW(Await(login.Submit("Ada", "guess")), Failure);
    login.Cancel();
    EXPECT_TRUE(attempt.Result().cancelled);
    EXPECT_FALSE(login.IsLoggedIn());
    // The backend's own id token is not a login token, even when it is offered under the
    // provider's name.
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Link({"facebook.com", Await(Me().auth.Token())})),
              AuthErrorCode::InvalidCredential);

    // Searches each regular file under the data folder, at any depth, for the plain text.
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder::Path())) {
        if (file.is_regular_file()) EXPECT_EQ(ReadFile(file).data.find("hunter2"), std::string::npos) << file;
    }
}

TEST_F(OnlineTest, ASeedRepeatsIdsAndKeys) {
    // Each run starts from nothing: it disconnects before deleting both folders, then joins the
    // new user's id and a pushed key into one string, so a difference in either shows.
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

// The token route, the id tokens' claims and the published keys, as the hosted references give them.
TEST(AccountsProtocol, TokensAreRefreshedAndDescribedAsTheHostedServiceDoes) {
    // Requests go straight to Handle, with no client or network between.
    Backend::Server server({.seed = 1});
    const auto post = [&](const std::string& target, const std::string& body) {
        return server.Handle({"POST", target, body});
    };
    const Json session = Json::Parse(post("/identitytoolkit.googleapis.com/v1/accounts:signUp", "{}").body);
    const std::string refresh = session["refreshToken"].AsString();
    EXPECT_EQ(ClaimsOf(session["idToken"].AsString())["provider_id"], Json("anonymous"));

    // Gives the error's message for a 400 and an empty Json for any other status, so the accepted
    // form in the last check compares equal to Json().
    const auto refused = [&](const std::string& form) {
        const Backend::Response answer = post("/securetoken.googleapis.com/v1/token", form);
        return answer.status == Backend::Status::BadRequest ? Json::Parse(answer.body)["error"]["message"]
                                                            : Json();
    };
    EXPECT_EQ(refused("grant_type=password&refresh_token=" + refresh), Json("INVALID_GRANT_TYPE"));
    EXPECT_EQ(refused("grant_type=refresh_token"), Json("MISSING_REFRESH_TOKEN"));
    // The route reads a JSON body as well as a form, and an empty token counts as a missing one.
    EXPECT_EQ(refused(R"({"grant_type": "refresh_token", "refresh_token": ""})"),
              Json("MISSING_REFRESH_TOKEN"));
    EXPECT_EQ(refused("refresh_token=" + refresh), Json("MISSING_GRANT_TYPE"));
    EXPECT_EQ(refused("grant_type=refresh_token&refresh_token=" + refresh), Json());

    // With returnSecureToken set, the answer brings an id token that already carries the new name.
    const Json update =
        Json::Object({{"idToken", session["idToken"]}, {"displayName", "Ada"}, {"returnSecureToken", true}});
    const Json updated =
        Json::Parse(post("/identitytoolkit.googleapis.com/v1/accounts:update", update.Dump()).body);
    EXPECT_EQ(ClaimsOf(updated["idToken"].AsString())["name"], Json("Ada"));
    // The refresh token from the sign-up outlives the profile change, and what it yields now has
    // the new name too.
    const Json fresh = Json::Parse(
        post("/securetoken.googleapis.com/v1/token", "grant_type=refresh_token&refresh_token=" + refresh)
            .body);
    EXPECT_EQ(ClaimsOf(fresh["id_token"].AsString())["name"], Json("Ada")) << "and so does a refreshed one";

    // Both forms of the published keys must say how long they may be cached; the check accepts any
    // number of seconds.
    for (const char* keys : {"/service_accounts/v1/jwk/securetoken@system.gserviceaccount.com",
                             "/robot/v1/metadata/x509/securetoken@system.gserviceaccount.com"}) {
        EXPECT_THAT(server.Handle({"GET", keys}).headers,
                    testing::HasSubstr("Cache-Control: public, max-age="));
    }
}

}  // namespace
}  // namespace Platform
