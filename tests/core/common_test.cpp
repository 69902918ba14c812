/*
 * Checks shared helpers one by one: time and text formatting, the object pool, persistent
 * singletons and asynchronous commands. The formatting tests compare plain values, while the
 * singleton and command tests run frames so that pending work can finish.
 */
#include <gmock/gmock.h>

#include "core/commands/command.h"
#include "core/common/extensions.h"
#include "core/common/object_pool.h"
#include "core/common/singleton.h"
#include "core/common/time_utility.h"
#include "engine/object/frame.h"

namespace Systems {
namespace {

TEST(TimeUtility, SaysHowLongAgo) {
    constexpr double kDay = 86400;
    // The pairs sit around the limits where the wording changes. Numbers are cut, not rounded:
    // 5400 seconds are 1.5 hours and give 1, and 1000 days are about 2.7 years and give 2.
    const std::pair<double, const char*> cases[] = {
        {59, "59 seconds ago"},
        {60, "about a minute ago"},
        {119, "about a minute ago"},
        {120, "about 2 minutes ago"},
        {3600, "about an hour ago"},
        {5400, "about 1 hours ago"},
        {kDay, "yesterday"},
        {30 * kDay, "about 30 days ago"},
        {31 * kDay, "about a month ago"},
        {364 * kDay, "about 12 months ago"},
        {400 * kDay, "about a year ago"},
        {1000 * kDay, "about 2 years ago"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtility::AsTimeAgo(Clock::Now().AddSeconds(-seconds)), text);
}

TEST(TimeUtility, StoredDatesAndDayNumbersKeepTheirForm) {
    const DateTime date(2024, 3, 5, 19, 8, 9);
    EXPECT_EQ(TimeUtility::DateTimeToString(date), "03-05-2024 19:08:09");
    EXPECT_EQ(TimeUtility::StringToDateTime("03-05-2024 19:08:09"), date);
    // Text that is no date gives the minimum date.
    EXPECT_EQ(TimeUtility::StringToDateTime("soon"), DateTime::MinValue());
    EXPECT_EQ(DateTimeExtensions::TotalDays({2025, 1, 1}), 738761);
}

TEST(Extensions, FormatNumbersAndTitles) {
    EXPECT_EQ(IntegerExtensions::ToSeparateDigitString(1234567, '.'), "1.234.567");
    // The minus is not counted as a digit, so no separator follows it.
    EXPECT_EQ(IntegerExtensions::ToSeparateDigitString(-123456), "-123,456");
    // Outer spaces go, but the double space inside stays.
    EXPECT_EQ(StringExtensions::ToTitle(" sunny  HARBOUR "), "Sunny  Harbour");
}

struct CountsShows : Component {
    int shows = 0;
    void OnEnable() override { ++shows; }
};

TEST(ObjectPool, GoesRoundAndRestartsWhatIsStillInUse) {
    const Template coin{"Coin", [](Object& copy) { copy.Add<CountsShows>(); }};
    auto& pool = Instantiate<ObjectPool>({"Pool", [&](Object& root) {
                                              root.Add<ObjectPool>().pools = {{coin, 2}};
                                          }});
    Object* first = pool.GetPooledObject(0);
    EXPECT_NE(pool.GetPooledObject(0), first);
    // The pool holds two copies, so the third request returns the first one although it is still
    // in use.
    EXPECT_EQ(pool.GetPooledObject(0), first);
    // Enabled once for each time it was handed out, so reuse restarts it.
    EXPECT_EQ(first->Get<CountsShows>()->shows, 2);
    EXPECT_EQ(pool.GetPooledObject(1), nullptr);
}

struct Lasting : MonoSingletonPersistent<Lasting> {};

TEST(Singletons, TheFirstPersistentOneOutlastsItsSceneAndItsCopies) {
    // The singleton sits two levels down, so it must outlast the scene from inside a nested
    // object.
    Scenes::Add({"Scene", [](Object& scene) { scene.AddChild("Systems").AddChild("Part").Add<Lasting>(); }});
    Scenes::Load("Scene");
    Frame::RunFor(0.1f);
    const Ref<Lasting> first = Lasting::Instance();
    Scenes::Load("Scene");
    Frame::RunFor(0.1f);
    EXPECT_TRUE(first);
    EXPECT_EQ(FindComponents<Lasting>().size(), 1u);
}

struct Answers : ICommandWithResult {
    Answers(int& runs, bool answer) : runs(runs), answer(answer) {}
    Task<bool> Execute() override {
        co_await NextFrame();
        ++runs;
        co_return answer;
    }

    // Refers to the test's own counter, which must live until the command has run.
    int& runs;
    bool answer;
};

TEST(Commands, StopAtTheFirstFailureAndMayOutlastTheirCaller) {
    int runs = 0;
    CommandInvoker invoker;
    for (bool answer : {true, false, true}) invoker.AddCommand(std::make_shared<Answers>(runs, answer));
    const Task<bool> all = invoker.ExecuteCommands();
    Frame::RunFor(1);
    EXPECT_FALSE(all.Result());
    // The second command fails, so the third never runs.
    EXPECT_EQ(runs, 2);

    // The command is a temporary that ends with this line, while its work resumes a frame later,
    // so Run has to keep it alive.
    const Task<bool> alone = Systems::Run(Answers(runs, true));
    Frame::RunFor(1);
    EXPECT_TRUE(alone.Result());
}

}  // namespace
}  // namespace Systems
