// Our account client against the hosted services' account emulator, which tests/peers/clients.test.js
// starts and names in STACKMOOR_ACCOUNT_EMULATOR. Without it these tests are skipped.
#include "backend/base/jwt.h"
#include "backend/online_fixture.h"
#include "platform/device/clock.h"

namespace Platform {
namespace {

// The emulator takes a social provider's claims as they stand, where the real provider would sign them.
Credential EmulatorLogin(const std::string& name) {
    return {"facebook.com", Json::Object({{"sub", name + "-login"}, {"name", name}}).Dump()};
}

std::string SubjectOf(const std::string& idToken) {
    const size_t first = idToken.find('.'), second = idToken.find('.', first + 1);
    return Json::Parse(Backend::FromBase64Url(idToken.substr(first + 1, second - first - 1)).value())["sub"]
        .AsString();
}

class AccountEmulatorTest : public testing::Test, public Owner {
protected:
    void SetUp() override {
        const char* emulator = std::getenv("STACKMOOR_ACCOUNT_EMULATOR");
        if (!emulator) GTEST_SKIP() << "No account emulator is running";
        Settings::Override("backend.url", emulator);
        Online::Connect({});
    }
    void TearDown() override {
        Online::Disconnect();
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }
    static OnlineClient& Me() { return Online::Client(); }
};

TEST_F(AccountEmulatorTest, AFirstStartARefreshALinkAnUnlinkAndADeletion) {
    // First start: an anonymous account, looked up and kept.
    const AuthUser first = Await(Me().auth.SignInAnonymously());
    EXPECT_TRUE(first.IsAnonymous());
    EXPECT_GT(first.createdAt, 0);
    EXPECT_EQ(SubjectOf(Await(Me().auth.Token())), first.userId);

    // An hour on, the token is renewed before it is used.
    Clock::Advance(TimeSpan::FromHours(1));
    Me().network.Inject({.urlPart = "securetoken", .response = {0, "Offline for a moment"}});
    EXPECT_EQ(ErrorCode<AuthError>(Me().auth.Token()), AuthErrorCode::NetworkRequestFailed);
    EXPECT_EQ(SubjectOf(Await(Me().auth.Token())), first.userId);

    // A social login links to the account, and signs in to it elsewhere.
    const AuthUser linked = Await(Me().auth.Link(EmulatorLogin("Ada")));
    EXPECT_EQ(linked.userId, first.userId);
    ASSERT_EQ(linked.providers.size(), 1u);
    EXPECT_EQ(linked.providers[0].providerId, "facebook.com");
    EXPECT_EQ(linked.providers[0].userId, "Ada-login");
    EXPECT_EQ(linked.providers[0].displayName, "Ada");
    EXPECT_EQ(Await(Me().secondaryAuth.SignIn(EmulatorLogin("Ada"))).userId, first.userId);

    const auto other = Online::NewClient();
    Await(other->auth.SignInAnonymously());
    EXPECT_EQ(ErrorCode<AuthError>(other->auth.Link(EmulatorLogin("Ada"))),
              AuthErrorCode::CredentialAlreadyInUse);

    // Unlinked, it is anonymous again, and the login makes a new account.
    EXPECT_TRUE(Await(Me().auth.Unlink("facebook.com")).IsAnonymous());
    EXPECT_NE(Await(other->secondaryAuth.SignIn(EmulatorLogin("Ada"))).userId, first.userId);

    // Deleted, it is gone wherever it was signed in.
    Await(Me().auth.DeleteUser());
    EXPECT_FALSE(Me().auth.CurrentUser());
    EXPECT_TRUE(ErrorCode<AuthError>(Me().secondaryAuth.Token(true)).has_value());
    EXPECT_FALSE(Me().secondaryAuth.CurrentUser());
}

}  // namespace
}  // namespace Platform
