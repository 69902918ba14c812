/*
 * Checks which ID tokens a verifier accepts and that Base64Url can be undone. The fixture has two
 * signing keys and publishes only the first, as k1. Its tests sign claims, mostly GoodClaims or a
 * copy with one change, and hand the text to Verify, which gives the claims or nothing.
 */
#include <gmock/gmock.h>

#include "backend/base/id_tokens.h"
#include "backend/base/jwt.h"

namespace Backend {
namespace {

constexpr int64_t kNow = 1'800'000'000;  // Seconds.

struct IdTokenTest : testing::Test {
    const std::string key = NewSigningKey(), otherKey = NewSigningKey();
    Value keySet = {{"keys", Value::array({PublicKey(key, "k1")})}};
    // Both callbacks run when the verifier needs them, so a test can change keySet afterwards.
    // Claims count in seconds but this clock in milliseconds, hence the factor 1000.
    PublishedKeysVerifier verifier{"stackmoor", [this] { return keySet; }, [] { return kNow * 1000; }};

    static Value GoodClaims() {
        return {{"iss", IssuerOf("stackmoor")}, {"aud", "stackmoor"}, {"sub", "ada"},      {"user_id", "ada"},
                {"auth_time", kNow - 100},      {"iat", kNow - 10},   {"exp", kNow + 3590}};
    }
};

TEST_F(IdTokenTest, AGoodTokenGivesItsClaims) {
    const auto claims = verifier.Verify(SignToken(key, "k1", GoodClaims()));
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->subject, "ada");
    EXPECT_EQ(claims->signedInAt, (kNow - 100) * 1000);
    EXPECT_EQ(claims->expiresAt, (kNow + 3590) * 1000);
    EXPECT_EQ(claims->token["user_id"], "ada");
}

TEST_F(IdTokenTest, EveryFaultTheIssuerNamesIsRefused) {
    // Changes a single claim, or removes it when the value is null, so that a refusal can only
    // come from that claim.
    const auto with = [](const char* name, Value value) {
        Value claims = GoodClaims();
        if (value.is_null())
            claims.erase(name);
        else
            claims[name] = value;
        return claims;
    };
    const std::string good = SignToken(key, "k1", GoodClaims());
    const std::string body = good.substr(0, good.rfind('.'));
    // An expiry equal to the present already counts as expired. The changed claims carry the
    // signature of the good token, and the unsigned token still has its last dot, with nothing
    // after it.
    const std::pair<const char*, std::string> cases[] = {
        {"another project", SignToken(key, "k1", with("aud", "elsewhere"))},
        {"another issuer", SignToken(key, "k1", with("iss", IssuerOf("elsewhere")))},
        {"expired", SignToken(key, "k1", with("exp", kNow))},
        {"issued in the future", SignToken(key, "k1", with("iat", kNow + 600))},
        {"signed in in the future", SignToken(key, "k1", with("auth_time", kNow + 600))},
        {"no subject", SignToken(key, "k1", with("sub", ""))},
        {"no expiry", SignToken(key, "k1", with("exp", nullptr))},
        {"expiry as text", SignToken(key, "k1", with("exp", std::to_string(kNow + 60)))},
        {"an unpublished key", SignToken(otherKey, "k1", GoodClaims())},
        {"an unknown key id", SignToken(key, "k2", GoodClaims())},
        {"changed claims", Base64Url(R"({"alg":"RS256","kid":"k1"})") + "." +
                               Base64Url(with("sub", "eve").dump()) + good.substr(good.rfind('.'))},
        {"unsigned", Base64Url(R"({"alg":"none","kid":"k1"})") + body.substr(body.find('.')) + "."},
        {"a truncated signature", good.substr(0, good.size() - 4)},
        {"no signature", body},
        {"not a token", "ada.1.2"},
        {"empty", ""},
    };
    for (const auto& [fault, token] : cases) EXPECT_FALSE(verifier.Verify(token)) << fault;
}

TEST_F(IdTokenTest, TheKeySetIsReadAtEachCheckSoKeysCanChange) {
    const std::string token = SignToken(otherKey, "k2", GoodClaims());
    EXPECT_FALSE(verifier.Verify(token));
    keySet["keys"].push_back(PublicKey(otherKey, "k2"));
    EXPECT_TRUE(verifier.Verify(token));
    // Now even the member keys is gone, which has to end in a refusal and not in an exception.
    keySet = Value::object();
    EXPECT_FALSE(verifier.Verify(token));
}

TEST(Base64UrlTest, RoundTripsEveryLengthAndRefusesOtherLetters) {
    std::string bytes;
    // Lengths 0 to 7 meet each remainder of a division by three, and so each way the last group
    // can be filled.
    for (int length = 0; length < 8; ++length, bytes += static_cast<char>(0xf0 + length)) {
        EXPECT_EQ(FromBase64Url(Base64Url(bytes)), bytes);
    }
    // The bits 111110 111111 1111 give the letters 62, 63 and, filled up with two zeros, 60. No
    // padding follows.
    EXPECT_EQ(Base64Url("\xfb\xff"), "-_8");
    EXPECT_FALSE(FromBase64Url("ab+/"));
}

}  // namespace
}  // namespace Backend
