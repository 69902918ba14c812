/*
 * Checks boosters inside a level, both those that make an entrance before play and those that lie
 * in the heap as objects. Chosen boosters and ones on an unlimited period play one after another
 * while the game is paused, and the level's booster objects are held back until the chain ends.
 * Effects are read by counting over the static list CollectableObjects, and the cost is read from
 * the stock in Player.
 */
#include "boosters/choice/select_booster_panel.h"
#include "boosters/in_game/in_game_booster_manager.h"
#include "boosters/tutorials/boosters/booster_tutorial_manager.h"
#include "boosters/unlimited/time_mechanic.h"
#include "economy/currencies/level_currencies.h"
#include "level/level_fixture.h"
#include "level/state/combo.h"

namespace Systems {
namespace {

class Boosters : public LevelPlayTest {
protected:
    static LevelInfo WithObjects(LevelInfo level, std::vector<std::string> names) {
        for (const std::string& name : names) level.objects.push_back({name, 1, Role::kBooster});
        return level;
    }

    static int CountIf(std::function<bool(const CollectableObject&)> test) {
        return std::ranges::count_if(CollectableObject::CollectableObjects,
                                     [&](const auto& item) { return test(*item); });
    }
    static int Unwanted() {
        return CountIf([](const auto& item) { return item.object.tag == Role::kInvalid; });
    }
    static int Enlarged() {
        return CountIf([](const auto& item) { return item.isMushroomScaled; });
    }

    // Fails at value() if the item is out of sight. The wait gives it time to reach the hole and
    // take effect.
    void Collect(std::string_view name) {
        Tap(Drive::PixelShowing(*this, *Item(name)).value());
        Wait(1.3f);
    }
};

TEST_F(Boosters, ChosenAndUnlimitedOnesPlayInTurnAndThenLetTheLateObjectsIn) {
    StartInMenu({.record = R"({"level": 20})"});
    // Lightning is never tapped below; its running period alone brings it into the chain, between
    // the two that are chosen.
    TimeMechanic::IncreaseInfiniteLightningBooster(30);
    LevelData::currentLevelInfo = WithObjects(Heap(1, 2, 5), {"ComboPointsBooster"});
    for (const char* tap : {"Play", "MushroomBooster", "FreezeTimeBooster", "Play"}) {
        Wait(1);
        Tap(tap);
    }
    for (const char* entrance : {"Mushroom!", "Lightning!", "Freeze!"}) {
        UntilText(entrance);
        EXPECT_EQ(GameManager::state, GameState::Pause);
        // The level's own booster object must stay out until the last entrance is over.
        EXPECT_FALSE(Item("ComboPointsBooster"));
    }
    Wait(4);
    EXPECT_EQ(GameManager::state, GameState::Run);
    EXPECT_TRUE(Item("ComboPointsBooster"));
    EXPECT_EQ(Enlarged(), 1);
    EXPECT_EQ(Unwanted(), 2);
    // Mushroom and freeze were chosen and cost one each out of three, while lightning ran on its
    // period and cost nothing.
    EXPECT_EQ(std::tuple(Player().mushroomBooster, Player().lightningBooster, Player().freezeTimeBooster),
              std::tuple(2, 3, 2));
    // The choices are static and would otherwise carry over into the next level.
    EXPECT_FALSE(SelectBoosterPanel::IsMushroomSelected || SelectBoosterPanel::IsFreezerSelected);
}

TEST_F(Boosters, APeriodThatEndsDuringTheEntranceCostsNothing) {
    Load(Heap(1, 1, 3), {.record = R"({"level": 20, "mushroomBooster": 1})"});
    TimeMechanic::IncreaseInfiniteMushroomBooster(1);
    UntilText("Mushroom!");
    // The one-minute period runs out after the entrance has begun. The effect must still come, and
    // the one mushroom in stock must not be taken to pay for it.
    Clock::Advance(TimeSpan::FromMinutes(2));
    Wait(3);
    EXPECT_EQ(Enlarged(), 1);
    EXPECT_EQ(Player().mushroomBooster, 1);
}

TEST_F(Boosters, APeriodThatEndsBeforeTheChainStillReleasesTheLateObjects) {
    Load(WithObjects(Heap(1, 1, 3), {"ComboPointsBooster"}), {.record = R"({"level": 20})"});
    TimeMechanic::IncreaseInfiniteMushroomBooster(1);
    // The manager does not exist until the scene is up, hence the check before the call.
    Until([] { return LevelManager::Instance() && LevelManager::Instance()->WasHeldForBoosters(); },
          "the hold");
    Clock::Advance(TimeSpan::FromMinutes(2));
    Wait(3);
    EXPECT_EQ(Enlarged(), 0);
    // The period ended after the level was held for it, so nothing plays. The hold must be lifted
    // all the same, or this object would never come in.
    EXPECT_TRUE(Item("ComboPointsBooster"));
}

TEST_F(Boosters, ADebutsPopupClosedAtOnceStartsTheChainOnce) {
    Load(WithObjects(Heap(1, 1, 3), {"MushroomBooster"}),
         {.record = R"({"level": 13, "showInGameBoosterTutorial": true})"});
    SelectBoosterPanel::IsMushroomSelected = true;
    UntilText("Got it!");
    Tap("Got it!");
    Wait(6);
    // One enlarged toy and a stock of 2 point to a single run of the chain.
    EXPECT_EQ(Enlarged(), 1);
    EXPECT_EQ(Player().mushroomBooster, 2);
    EXPECT_TRUE(Item("MushroomBooster"));
    EXPECT_FALSE(Player().showInGameBoosterTutorial);
}

TEST_F(Boosters, EachObjectWithATutorialIsInThatLevel) {
    Enter(Heap(1, 0, 1));
    for (const BoosterTutorialData& tutorial : BoosterTutorialManager::Instance()->boosterTutorialDatas) {
        // Checks the level data itself: the level named by boosterTH must hold exactly one booster
        // object. A level that does not exist makes at() throw.
        const auto& objects = LevelData::gameLevels.at(tutorial.boosterTH).objects;
        EXPECT_EQ(std::ranges::count(objects, Role::kBooster, &ObjectInfo::type), 1)
            << tutorial.boosterDisplayName;
    }
}

TEST_F(Boosters, ObjectsInTheHeapWorkForFree) {
    Enter(WithObjects(Heap(1, 1, 4),
                      {"ComboPointsBooster", "LightningBooster", "MushroomBooster", "FreezeTimeBooster"}));
    Wait(1);
    Collect("LightningBooster");
    EXPECT_EQ(Unwanted(), 1);

    Collect("ComboPointsBooster");
    Collect(Toy(0));
    // One toy brings 2 coins while the multiplier is on; it falls back to 1 when the combo time
    // runs out.
    EXPECT_EQ(CoinManager::displayedCoin, 2);
    Wait(Combo::Instance()->consumeTimeInSeconds);
    EXPECT_EQ(ComboPointsBooster::Multiplier, 1);

    // A pause uses none of the freeze up.
    Collect("FreezeTimeBooster");
    const float frozenAt = Drive::SecondsLeft();
    const float duration = InGameBoosterManager::Instance()->freezeTimeBooster->freezeDuration;
    GameManager::UpdateGameState(GameState::Pause);
    Wait(duration);
    GameManager::UpdateGameState(GameState::Run);
    // Collect has already used up to 1.3 seconds of the freeze, so at most the duration less 0.7
    // is spent here and the clock still stands. Three seconds more end the freeze and take over a
    // second off the clock.
    Wait(duration - 2);
    EXPECT_EQ(Drive::SecondsLeft(), frozenAt);
    Wait(3);
    EXPECT_LT(Drive::SecondsLeft(), frozenAt - 1);

    Collect("MushroomBooster");
    EXPECT_EQ(Enlarged(), 1);
    EXPECT_EQ(Player().mushroomBooster + Player().lightningBooster + Player().freezeTimeBooster, 9);
}

TEST_F(Boosters, ALevelMayBeLeftInTheMiddleOfAnyEffect) {
    const LevelInfo level = Heap(2, 3, 6);
    Enter(level, {.record = R"({"level": 20})"});
    // Three moments, from just after the start to well into the effects, so that the scene is left
    // at different stages.
    for (const float seconds : {0.1f, 0.5f, 1.8f}) {
        for (const char* booster : {"Hint", "Magnet", "TimeBooster", "Bomb"}) Tap(booster);
        for (const char* object :
             {"MushroomBooster", "LightningBooster", "FreezeTimeBooster", "ComboPointsBooster"}) {
            InGameBoosterManager::Instance()->SelectBooster(object);
        }
        Wait(seconds);
        // The next one is left during an entrance.
        SelectBoosterPanel::IsLightningSelected = true;
        Scenes::Load(kGameScene.index);
        UntilText("Lightning!");
        Wait(seconds);
        // With the choice withdrawn, the last load has no entrance and must reach plain play.
        SelectBoosterPanel::IsLightningSelected = false;
        Scenes::Load(kGameScene.index);
        Wait(3);
        EXPECT_EQ(GameManager::state, GameState::Run);
        // Equal counts show that nothing from the levels left behind is still registered and that
        // nothing is missing from the new one.
        EXPECT_EQ(CollectableObject::CollectableObjects.size(), LevelManager::GetTotalObjectCount());
    }
}

}  // namespace
}  // namespace Systems
