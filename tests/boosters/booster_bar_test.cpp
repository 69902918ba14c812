/*
 * Plays levels by tapping the interface and checks what boosters do to the toys, the clock and the
 * player's stock. A test enters a level with a saved record, taps a booster, lets time pass and
 * reads the state of the game. Most tests rest on one rule: a use costs one from the stock only
 * when it has an effect, and the tutorial's use costs nothing.
 */
#include "boosters/bar/booster_bar.h"

#include "boosters/bar/bomb_object.h"
#include "boosters/catalogue/booster_data.h"
#include "boosters/tutorials/boosters/booster_bar_tutorial.h"
#include "economy/currencies/level_currencies.h"
#include "economy/shop/extra_credit_config.h"
#include "level/hud/level_timer_ui.h"
#include "level/level_fixture.h"

namespace Systems {
namespace {

using testing::ElementsAre;

TEST(BoosterCatalogue, UnlocksByLevelInTheConfiguredOrderAndLocksWhatIsMissing) {
    // The levels are out of order on purpose: the unlocked boosters have to follow the table, with
    // Magnet before Hint. TimeBooster isn't in it and so stays locked.
    BoosterData::GameBoosters = FromJson<UnlockTable>(Json::Parse(R"({"Magnet": 5, "Hint": 3, "Bomb": 9})"));
    Player().level = 2;
    EXPECT_EQ(BoosterData::GetRandomBooster(), std::nullopt);
    Player().level = 4;
    // Hint is the only one unlocked at level 4, which makes the random choice certain.
    EXPECT_EQ(BoosterData::GetRandomBooster(), "Hint");
    Player().level = 5;
    EXPECT_THAT(BoosterData::GetUnlockedBoosters(), ElementsAre("Magnet", "Hint"));
    EXPECT_FALSE(BoosterData::CheckUnlocked("TimeBooster"));
}

class Bar : public LevelPlayTest {
protected:
    // The members continue an open JSON object, so they have to begin with a comma.
    void EnterWith(LevelInfo level, std::string members = "") {
        Enter(std::move(level), {.record = R"({"level": 9)" + members + "}"});
    }

    static int CountOf(std::string_view tag) {
        return std::ranges::count(CollectableObject::CollectableObjects, tag,
                                  [](const auto& item) { return item->object.tag; });
    }
    static int MarkedCount() {
        return std::ranges::count_if(CollectableObject::CollectableObjects,
                                     [](const auto& item) { return item->object.Find("HintMark(Clone)"); });
    }
};

TEST_F(Bar, AUseThatFindsNoTargetIsFree) {
    EnterWith(Heap(1, 0, 4));
    // The first hint marks three of the four toys, the second the one that is left, and the third
    // finds none and leaves the stock at 3.
    for (const auto [marked, stock] : {std::pair(3, 4), {4, 3}, {4, 3}}) {
        Tap("Hint");
        EXPECT_EQ(MarkedCount(), marked);
        EXPECT_EQ(Player().hint, stock);
    }
    Tap("Bomb");
    EXPECT_EQ(Player().bomb, 5);

    // All five at once: the last finds every toy already on its way.
    for (int use = 0; use < 5; ++use) BoosterBar::Instance()->GetBoosterButton("Magnet")->Click();
    Wait(0.5f);
    // Four clicks each find a toy and cost one, the fifth is free: 5 - 4 = 1.
    EXPECT_EQ(Player().magnet, 1);
    EXPECT_EQ(CoinManager::displayedCoin, 4);
    EXPECT_EQ(GameManager::state, GameState::Win);
}

TEST_F(Bar, TwoTimeBoostersInARowAddUp) {
    EnterWith(Heap(1, 0, 3));
    const float before = Drive::SecondsLeft();
    Tap("TimeBooster");
    Tap("TimeBooster");
    Wait(2);
    EXPECT_NEAR(Drive::SecondsLeft(), before + 30, 0.5f);
    // Each use adds 15 seconds, and the second mustn't replace the first.
    EXPECT_EQ(LevelTimerUI::Instance()->ExtraTimeAmount, 30);
    EXPECT_EQ(Player().timeBooster, 3);
}

TEST_F(Bar, BombsWaitOutAPauseAndSpareTheGoals) {
    EnterWith(Heap(2, 4, 12));
    Tap("Bomb");
    Wait(1);
    Tap("pause");
    Wait(3);
    // Three seconds of pause have left the bombs in place, though two seconds of play are enough
    // to use them up further down.
    EXPECT_EQ(FindComponents<BombObject>().size(), 3);
    EXPECT_EQ(CountOf(Role::kInvalid), 45);
    BoosterBar::Instance()->bombButton->Click();
    // The click during the pause costs nothing, so only the first bomb is missing from the stock.
    EXPECT_EQ(Player().bomb, 4);

    GameManager::UpdateGameState(GameState::Run);
    Wait(2);
    EXPECT_FALSE(FindComponent<BombObject>());
    EXPECT_LT(CountOf(Role::kInvalid), 45);
    // A goal may carry either of the two tags, so only their sum shows that none was lost.
    EXPECT_EQ(CountOf(Role::kValidActive) + CountOf(Role::kValid), 24);
}

TEST_F(Bar, AnEmptyStockOffersAPackAndPlayResumesWhateverTheAnswer) {
    EnterWith(Heap(1, 1, 3), R"(, "hint": 0, "magnet": 0)");
    const ShopItem pack = ExtraCreditConfigDataManager::Item(ExtraCreditConfigKeys::Hint);
    // The coins pay for exactly one pack. Closing the first offer spends nothing, the second round
    // buys hints, and in the third there is nothing left for magnets.
    Player().coin = pack.cost;
    const std::vector<std::string> answers[] = {
        {"Hint", "close"}, {"Hint", "Buy"}, {"Magnet", "Buy", "Continue"}};
    for (const auto& taps : answers) {
        for (const std::string& tap : taps) {
            // The game runs until the first tap of a round opens the offer and is paused for the
            // taps that answer it.
            EXPECT_EQ(GameManager::state, tap == taps.front() ? GameState::Run : GameState::Pause) << tap;
            Tap(tap);
            Wait(0.4f);
        }
    }
    EXPECT_EQ(GameManager::state, GameState::Run);
    EXPECT_EQ(Player().hint, pack.amount);
    EXPECT_EQ(Player().magnet, 0);
    EXPECT_EQ(Player().coin, 0);
}

TEST_F(Bar, TheTutorialsUseIsFreeAndOutlivesItsPanel) {
    Enter(Heap(1, 2, 6), {.record = R"({"level": 8, "showBombTutorial": true})"});
    EXPECT_EQ(GameManager::state, GameState::Pause);
    Tap("TryBooster");
    Wait(1);
    EXPECT_EQ(FindComponents<BombObject>().size(), 3);
    // The three bombs came from the tutorial, so the stock is still whole; the next tap is an
    // ordinary use and takes one.
    EXPECT_EQ(Player().bomb, 5);
    EXPECT_FALSE(Player().showBombTutorial);
    Tap("Bomb");
    EXPECT_EQ(Player().bomb, 4);
}

TEST_F(Bar, ALockedBoosterIsOutOfReachAndOnlyTheCampaignHasFreeUses) {
    Load(Heap(1, 1, 4), {.record = R"({"level": 3, "showHintTutorial": true})"});
    // The game type has to be set before the Game scene starts, since the record asks for a
    // tutorial that only the campaign may show.
    GameManager::GameType = GameType::DailyChallenge;
    UntilScene("Game");
    Wait(3);
    EXPECT_FALSE(FindComponent<BoosterBarTutorialPanel>());
    Tap("Hint");
    // Without the tutorial the hint is paid for like any other.
    EXPECT_EQ(Player().hint, 4);
    EXPECT_FALSE(FindTappable("Magnet"));
    EXPECT_TRUE(Shows("lvl 5"));
}

}  // namespace
}  // namespace Systems
