// The seasons, their bar and their objects in a level.
#include "meta/prize_bar/prize_bar.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "level/hole/hexagon_manager.h"
#include "level/hud/level_timer_ui.h"
#include "level/objects/collectable_object.h"
#include "meta/menu_test.h"
#include "support/config.h"

namespace Systems {
namespace {

// The steps need 10, 5 and 4 objects, and each step uses up its own share of the count, so the
// second is reached at 15 objects in all and the last at 19. The bar texts expected below follow
// from these sums.
constexpr char kLadder[] = R"({"PrizeBarRewards": {"1": [
    {"threshold": 10, "rewards": [{"type": "coin", "amount": 50}]},
    {"threshold": 5, "rewards": [{"type": "infiniteLife", "amount": 15}]},
    {"threshold": 4, "rewards": [{"type": "magnet", "amount": 2}]}]}})";

class Season : public MenuTest {
protected:
    void StartSeason() { StartQuietMenu({.record = R"({"level": 8})", .config = kLadder}); }
};

// Each case sets the record as a win has left it, then returns to the menu with the animations
// still to play. The count already includes what was earned: 13 with 2 earned means 11 before the
// win, past the first threshold of 10. A count of 16 pays the steps of 10 and 5 and leaves 1 of 4.
TEST_F(Season, AfterAWinTheBarPaysWhatIsDueAndTheMenuGoesOnExactlyOnce) {
    struct Case {
        int count, earned, prizes;
        const char* bar;
    };
    StartSeason();
    for (const auto [count, earned, prizes, bar] : {
             Case{4, 4, 0, "4/10"}, Case{10, 4, 1, "0/5"}, Case{12, 4, 1, "2/5"},
             Case{13, 2, 1, "3/5"},  // Full before the win.
             Case{16, 9, 2, "1/4"}, Case{25, 20, 3, "MAX"},
             Case{0, 3, 0, "0/10"},  // A new season has wiped the count.
         }) {
        SCOPED_TRACE(fmt::format("{} with {} earned", count, earned));
        // The cases share one menu and one record, so the step, count and coins are set anew each
        // time; the magnets are not, and add up until the end.
        Player().currentPrizeBarIndex = 0;
        Player().collectedSeasonalObject = count;
        Player().coin = 500;
        ReturnFromWin({{AnimationType::SeasonalObject, earned}, {AnimationType::Coin, 30}});
        // Each prize due holds the menu until its own tap, so a missing or surplus prize shows
        // here or in the check that the menu is free.
        for (int prize = 0; prize < prizes; ++prize) TapWhenReady("Tap to collect");
        ExpectMenuIsFree();
        EXPECT_EQ(idleCount, 1);
        EXPECT_EQ(Player().currentPrizeBarIndex, prizes);
        EXPECT_TRUE(Shows(bar));
        // The 30 coins of the animation are for show and add nothing to the record: only the first
        // step's 50 raise 500 to 550.
        EXPECT_EQ(TextOf("Coins"), prizes > 0 ? "550" : "500");
    }
    // Only the count of 25 reaches the magnet step, so its 2 magnets are paid once, on top of the
    // 5 at the start.
    EXPECT_EQ(Player().magnet, 7);
}

// Here no win is pending, so the two due steps are paid on loading without a tap. The 50 coins
// turn 900 into 950, and the bar moves on to the magnet step, whose amount is the x2.
TEST_F(Season, PrizesLeftFromAnotherTimeArePaidSilently) {
    StartSeason();
    Player().collectedSeasonalObject = 16;
    ReloadMenu();
    EXPECT_EQ(TextOf("Coins"), "950");
    EXPECT_TRUE(Shows("1/4") && Shows("x2"));
    ExpectMenuIsFree();
}

TEST_F(Season, ANewSeasonStartsAfreshEvenAfterAConsumedOne) {
    StartSeason();
    PrizeBar::PrizeBarRewards[2] = {{.threshold = 33, .rewards = {{"hint", 1}}}};
    // Index 3 is one past the last of the three steps, which is how a consumed bar is recorded.
    Player().currentPrizeBarIndex = 3;
    Player().collectedSeasonalObject = 6;
    ReloadMenu();
    EXPECT_TRUE(Shows("MAX") && !PrizeBar::AcceptsObjects());

    Clock::SetUtc(DateTime(2027, 7, 1));
    ReturnFromWin();
    // The season change resets both the index of 3 and the count of 6; a leftover count would show
    // as 6/33.
    EXPECT_TRUE(Shows("0/33") && PrizeBar::AcceptsObjects());
    UntilText("Collect Suns to win special rewards!");
    Tap("Continue");
    Wait(0.5f);
    Tap("Step1");
    EXPECT_TRUE(Shows("Collect special objects to earn this reward!"));
}

TEST_F(Season, ALockedBarOnlyIntroducesItself) {
    StartQuietMenu({.record = R"({"level": 6})"});
    EXPECT_TRUE(Shows("Level 7"));
    Tap("PrizeBar");
    Tap("Continue");
    ExpectMenuIsFree();
}

TEST_F(Season, ObjectsAreCountedAcrossAContinueAndOnlyAWinSavesThem) {
    Start({.level = 8});
    Wait(4);
    const auto dropOne = [this] {
        Object& prop = *Scenes::Current().Find("season_blossom");
        // The object is marked as detected and handed to the manager directly, so the test needs
        // no physics to bring it there.
        prop.Get<CollectableObject>()->isDetected = true;
        HexagonManager::Instance()->DetectObject(prop);
        Wait(1.5f);
    };
    dropOne();
    // Letting the timer run out brings up the offer to continue.
    LevelTimerUI::Instance()->timer->SetTime(0.1);
    EXPECT_EQ(Player().collectedSeasonalObject, 0);
    UntilText("Play On");
    TapWhenReady("Play On");
    Wait(1);
    // This discards the sounds played so far, so the chime found below must come from the second
    // object.
    Audio::TakePlayed();
    dropOne();
    EXPECT_EQ(TextOf("SeasonCounter"), "2");
    EXPECT_THAT(Audio::TakePlayed(), testing::Contains("season_chime"));

    ASSERT_EQ(Command("play")["result"].AsString(), "Win");
    EXPECT_GE(Player().collectedSeasonalObject, 2);
    // The menu animates the number that is pending, so it has to equal what the win saved.
    EXPECT_EQ(MenuStarterAnimationData::Pending(AnimationType::SeasonalObject),
              Player().collectedSeasonalObject);
}

TEST(Seasons, TheDefaultsCoverTwentyYearsAndNameContentThatExists) {
    UseDefaultConfig();
    for (DateTime day(2026, 12, 1); day < DateTime(2047, 12, 31); day = day.AddDays(1)) {
        Clock::SetUtc(day);
        // Each day may need several season changes before an active one is found. The counter
        // starts at zero for each day and allows as many changes as there are seasons; one more
        // means that a full round found nothing, and the assertion ends what would be an endless
        // loop.
        for (size_t tried = 0; !PrizeBar::CheckActive(); PrizeBar::OnSeasonChange()) {
            ASSERT_LT(tried++, PrizeBar::PrizeBarSeasons.size()) << day.ToString();
        }
    }
    for (const PrizeBarInfo& season : PrizeBar::PrizeBarSeasons) {
        const SeasonalObjectInfo& object = season.seasonalObjectData;
        EXPECT_TRUE(PrizeBar::SeasonSprite(object.image) && PrizeBar::SeasonSprite(object.background));
        EXPECT_TRUE(AudioClip(object.sound));
        EXPECT_FALSE(PrizeBar::PrizeBarRewards[season.rewardID].empty());
    }
}

TEST(Seasons, TheTimeLeftShowsItsTwoLargestUnits) {
    for (const auto& [seconds, text] : std::map<int, std::string>{
             {27 * 3600, "1d 3h"}, {125 * 60, "2h 5m"}, {40, "0m 40s"}, {-90, "0m 0s"}}) {
        // The end date is stored as text, so the duration is found by parsing it back. An end 90
        // seconds ago gives zeros instead of negative numbers.
        PrizeBar::PrizeBarSeasons = {{.endDate = Clock::Now().AddSeconds(seconds).ToString()}};
        EXPECT_EQ(PrizeBar::GetSeasonEndDuration(), text);
    }
}

}  // namespace
}  // namespace Systems
