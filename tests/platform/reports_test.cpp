/*
 * Checks what the reporting services leave behind and what the push service delivers. Events,
 * attribution calls and crash logs end up in one journal, which tests drain from memory and which
 * is also written to files in the data folder. Push messages are delivered as frames run, so that
 * test lets some pass before it counts.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/object/frame.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/journal.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Journal, KeepsOrderAndKindsButNoSecrets) {
    Analytics::LogEvent("level_end", {{"level", 3}, {"time", 2.0}, {"attempt", "1"}});
    Attribution::Start({.appSecret = "s3cret"});
    Attribution::SetPushToken("t0ken");
    const std::vector<JournalEntry> entries = Journal::Take();
    ASSERT_EQ(entries.size(), 3u);
    // The entry in memory keeps the token for tests to check, while the file below must hold
    // neither the token nor the secret.
    EXPECT_EQ(entries[2].params["token"], "t0ken");
    EXPECT_TRUE(Journal::Take().empty());

    const std::string file = ReadFile(DataFolder::File("journal.jsonl")).data;
    // Parameters keep the order in which they were given, and their kinds: 2.0 stays a fraction
    // and "1" stays text.
    EXPECT_THAT(Split(file, '\n')[0], HasSubstr(R"("params":{"level":3,"time":2.0,"attempt":"1"})"));
    EXPECT_THAT(file, AllOf(Not(HasSubstr("s3cret")), Not(HasSubstr("t0ken"))));
}

TEST(Journal, StaysBoundedAndKeepsTheNewest) {
    // This logs about 5 MB, far over the bound, so the older file has to be replaced along the
    // way.
    for (int i = 0; i < 500; ++i) CrashReports::Log(std::string(10'000, 'x') + std::to_string(i));
    const std::string all = ReadFile(DataFolder::File("journal.old.jsonl")).data +
                            ReadFile(DataFolder::File("journal.jsonl")).data;
    EXPECT_LT(all.size(), 2'200'000u);
    EXPECT_NE(all.find("x499"), std::string::npos);
}

TEST(PushMessages, RegistersOnceAndDeliversOnlySubscribedTopics) {
    PushMessages& push = Online::Client().pushMessages;
    int tokens = 0;
    std::vector<std::string> senders;
    push.OnTokenReceived.Subscribe(App(), [&] { ++tokens; });
    push.OnMessageReceived.Subscribe(App(),
                                     [&](const PushMessage& message) { senders.push_back(message.from); });
    push.Subscribe("news");
    push.Deliver({.from = "a", .topic = "news"});
    push.Deliver({.from = "b", .topic = "other"});
    push.Deliver({.from = "c"});
    // Subscribing and asking for the token must lead to one registration between them.
    push.GetToken();
    Frame::RunFor(0.1f);
    EXPECT_EQ(tokens, 1);
    // A message without a topic is addressed to this device directly, so it arrives although
    // nothing was subscribed for it.
    EXPECT_THAT(senders, testing::ElementsAre("a", "c"));
}

}  // namespace
}  // namespace Platform
