// The daily challenge, played by pointer from its menu button: today's level won and its gift box paid, a
// lost day that only an advert brings back, a new month, and the game closed in the middle of a day.
#include "core/common/collections.h"
#include "core/navigation/navigation_controller.h"
#include "drive/auto_player.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/daily_challenge/daily_challenge_panel.h"
#include "level/level_fixture.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"

namespace Systems {
namespace {

using namespace testing;

const DateTime kToday{2027, 3, 20, 10};  // Day 79 of the year.
// January has 31 days and February 28 in 2027, so 20 March is 31 + 28 + 20 = 79. It has to change
// together with kToday.
constexpr int kDay = 79;
// 31 + 28 + 1 = 60, so the day d of March has the index 59 + d.
constexpr int kFirstOfMarch = 60;

// A test calls StartOnDay first, which leaves it in the menu. PlayToday goes from there into the
// level, and BackToTheMenu returns once the level is over, whichever popups come between.
class DailyChallengeJourney : public LevelPlayTest {
protected:
    // Quick levels for every day, and three boxes that pay 150, 300 and 750 coins.
    static std::string Config() {
        LevelInfo level = Heap(2, 2, 2, {2});
        level.time = 120;
        Json days = Json::Object();
        // The keys are the days of the year as text, "1" to "366", so a level exists for whichever
        // day a test picks, even in a leap year.
        for (int day = 1; day <= 366; ++day) days.Set(std::to_string(day), ToJson(level));
        // One inner list for each gift box, in order. The first also pays a hint, which the test
        // of the first gift counts.
        const Json rewards = Json::Parse(R"([[{"type": "coin", "amount": 150}, {"type": "hint", "amount": 1}],
            [{"type": "coin", "amount": 300}], [{"type": "coin", "amount": 750}]])");
        return Json::Object({{"DailyChallenge02",
                              Json::Object({{"levelDatas", days}, {"thresholdRewards", rewards}})}})
            .Dump();
    }

    // Six days of this month already won.
    void StartOnDay(std::string extra = "", std::string data = "") {
        std::vector<int> won;
        // Gives 60 to 65, the 1st to the 6th of March. Winning today then makes seven, enough for
        // the first gift but not for the second.
        for (int day = kFirstOfMarch; day < kFirstOfMarch + 6; ++day) won.push_back(day);
        // Doubled braces print as one. {0} stands twice, so the same six days are both won and
        // played, and {1} puts the extra fields straight after the last list, so a non-empty extra
        // must begin with a comma.
        const std::string record = fmt::format(
            R"({{"level": 30, "star": 0, "lastDailyRewardClaimDate": 2147483647, "dailyChallengeActiveMonthIndex": 3,
                "dailyChallengeCompletedDayIndexes": {0}, "dailyChallengePlayedDayIndexes": {0}{1}}})",
            ToJson(won).Dump(), extra);
        StartInMenu({.data = std::move(data), .record = record, .config = Config(), .clock = kToday});
    }

    // Past whatever the menu shows after a level, until the calendar's button can be reached.
    void BackToTheMenu() {
        UntilScene("Menu");
        Until(
            [this] {
                // The calendar's button is looked for again before each prompt, so the loop stops
                // as soon as a tap has uncovered it and does not go on to tap prompts that no
                // longer matter.
                for (const char* prompt : {"TapAnywhere", "Claim", "close"}) {
                    if (FindTappable("DailyChallenge")) return true;
                    if (FindTappable(prompt)) Tap(prompt);
                }
                // Lets the game move on between two rounds, since a popup may still be opening or
                // closing.
                Wait(0.5f);
                return false;
            },
            "the menu at rest");
    }

    void PlayToday() {
        // From the menu to the calendar, from there to the day's popup, and from the popup into
        // the level. It works only while today can be played without an advert.
        Press({"DailyChallenge", "PlayDailyChallenge", "PlayDay"});
        UntilScene("Game");
        Wait(2);
        EXPECT_EQ(GameManager::GameType, GameType::DailyChallenge);
        EXPECT_TRUE(Shows("MARCH 20"));
    }

    static std::string TextOf(std::string_view button) {
        // Both results are followed directly, so the button must be in the current scene and have
        // a Text among its children.
        return Scenes::Current().Find(button)->GetInChildren<Text>()->GetText();
    }

    // Won and played days are separate lists: a day that was lost is in the second only.
    static bool IsWon(int day) { return Contains(Player().dailyChallengeCompletedDayIndexes, day); }
    static bool IsPlayed(int day) { return Contains(Player().dailyChallengePlayedDayIndexes, day); }
};

TEST_F(DailyChallengeJourney, TodaysWinFillsTheCalendarAndOpensTheFirstGiftOnce) {
    StartOnDay();
    EXPECT_EQ(TextOf("DailyChallenge"), "OPEN");
    PlayToday();
    // An assertion rather than an expectation, because the steps after it make sense only once the
    // day is won.
    ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
    EXPECT_TRUE(IsWon(kDay));
    Press({"Continue"});
    BackToTheMenu();
    EXPECT_EQ(GameManager::GameType, GameType::Default);
    EXPECT_THAT(TextOf("DailyChallenge"), MatchesRegex("[0-9]+h [0-9]+m"));

    Press({"DailyChallenge"});
    Wait(2);
    EXPECT_FALSE(FindComponent<DailyChallengePanel>()->btnPlay->IsInteractable()) << "Today is won";
    // Read after the level has been won and left, so that the difference below is the gift's alone
    // and not what the level paid.
    const int coins = Player().coin;
    const int hints = Player().hint;
    Press({"GiftBox0"});
    Press({"TapAnywhere", "Claim"});
    EXPECT_EQ(std::pair(Player().coin, Player().hint), std::pair(coins + 150, hints + 1));
    Wait(3);
    EXPECT_TRUE(Shows("Daily Challenge")) << "The calendar comes back";
    EXPECT_FALSE(FindTappable("GiftBox0"));
    EXPECT_FALSE(FindTappable("GiftBox1")) << "Seven wins are not fifteen";
    // Closing and opening the calendar again shows that the collected gift stays shut in a freshly
    // opened panel too, not just in the one that paid it.
    Press({"close"});
    Wait(1);
    Press({"DailyChallenge"});
    Wait(2);
    EXPECT_FALSE(FindTappable("GiftBox0")) << "Paid once a month";
    EXPECT_EQ(Player().coin, coins + 150);
}

TEST_F(DailyChallengeJourney, ALostDayComesBackOnlyThroughAnAdvert) {
    StartOnDay();
    PlayToday();
    Press({"pause", "Home", "Quit"});
    Until([this] { return FindTappable("PlayDay").has_value(); }, "the popup of a lost day");
    EXPECT_TRUE(FindComponent<DailyChallengeFailSelectBooster>()->objImageVideo->IsActiveSelf());
    EXPECT_TRUE(IsPlayed(kDay));
    EXPECT_FALSE(IsWon(kDay));

    // The same button that started the day before now leads to an advert, and the level loads only
    // after the advert has paid its reward and been closed.
    Press({"PlayDay"});
    UntilText("Reward earned!");
    Press({"CloseAdvert"});
    UntilScene("Game");
    Wait(2);
    EXPECT_EQ(GameManager::GameType, GameType::DailyChallenge);
    ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
    EXPECT_TRUE(IsWon(kDay));
    // The first, lost try has already put 79 in the list, and the second must not add it again.
    EXPECT_EQ(std::ranges::count(Player().dailyChallengePlayedDayIndexes, kDay), 1);
}

TEST_F(DailyChallengeJourney, ClosingTheLostDaysPopupGoesBackToTheMenu) {
    StartOnDay();
    PlayToday();
    Press({"pause", "Home", "Quit"});
    Until([this] { return FindTappable("PlayDay").has_value(); }, "the popup of a lost day");
    Press({"close"});
    BackToTheMenu();
    EXPECT_EQ(GameManager::GameType, GameType::Default);
    // 30 is the level in the record that StartOnDay writes, so the daily level has not taken its
    // place.
    EXPECT_EQ(TextOf("Play"), "Level 30") << "The campaign's own level is back";
}

TEST_F(DailyChallengeJourney, AnEarlierDayAsksForAnAdvertAndANewMonthStartsAfresh) {
    // One gift is marked as collected so that the check for an empty list in April has something
    // to see cleared.
    StartOnDay(R"(, "dailyChallengeCollectedGiftIndexes": [0])");
    Press({"DailyChallenge", "Day7"});
    EXPECT_TRUE(Shows("MARCH 7"));
    EXPECT_TRUE(FindComponent<DailyChallengeSelectBooster>(Hidden::Skip)->objImageVideo->IsActiveSelf());
    Press({"PlayDay"});
    UntilText("Reward earned!");
    Press({"CloseAdvert"});
    UntilScene("Game");
    // 60 + 6 = 66, the 7th of March, and not today's 79.
    EXPECT_EQ(DailyChallengeManager::ActiveChallengeDayIndex, kFirstOfMarch + 6);
    ASSERT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
    Press({"Continue"});
    BackToTheMenu();

    // 20 March and 14 days make 3 April. The clock moves while the game is running, so the new
    // month has to be noticed without a restart.
    Clock::Advance(TimeSpan::FromDays(14));
    Press({"DailyChallenge"});
    Wait(1);
    EXPECT_TRUE(Shows("APRIL 3"));
    EXPECT_THAT(Player().dailyChallengeCompletedDayIndexes, IsEmpty());
    EXPECT_THAT(Player().dailyChallengeCollectedGiftIndexes, IsEmpty());
    EXPECT_TRUE(Player().dailyChallengeIsLeapMonth);
    EXPECT_TRUE(FindComponent<DailyChallengePanel>()->btnPlay->IsInteractable());
}

TEST_F(DailyChallengeJourney, WithoutLivesTheCalendarOffersThemAndThenToday) {
    // No lives, so that the tap on a day leads to the offer, and coins to pay for the refill.
    StartOnDay(R"(, "life": 0, "coin": 5000)");
    Press({"DailyChallenge", "Day3"});
    UntilText("More Lives");
    Press({"Refill"});
    Until([this] { return FindTappable("PlayDay").has_value(); }, "today's popup");
    EXPECT_TRUE(Shows("MARCH 20")) << "Today, not the day tapped without lives";
    EXPECT_GT(Player().life, 0);
}

TEST_F(DailyChallengeJourney, TheGameClosedInADayLeavesItPlayedAndUnwon) {
    // The folder is named here so that the second process can open the same data.
    const std::filesystem::path folder = DataFolder::File("player");
    StartOnDay("", folder.string());
    PlayToday();
    Close();

    // The clock is kToday again. In another month the lists could start afresh and the check would
    // say nothing about the closed game.
    const DriveOutcome again =
        StartAgain(folder, "--clock 2027-03-20T10:00:00Z", "until scene Menu\nrecord\n");
    ASSERT_EQ(again.status, 0) << again.output;
    // Day 79 follows the six earlier days here but is missing from the won days below, so entering
    // the level is enough to mark a day as played.
    EXPECT_THAT(again.output, HasSubstr(R"("dailyChallengePlayedDayIndexes":[60,61,62,63,64,65,79])"));
    EXPECT_THAT(again.output, HasSubstr(R"("dailyChallengeCompletedDayIndexes":[60,61,62,63,64,65])"));
}

}  // namespace
}  // namespace Systems
