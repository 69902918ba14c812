/*
 * Drives the lessons of the menu through the controls a player can tap: the choice of boosters, a
 * highlight that leaves one control free, a step-by-step tutorial, and the way from Play to How to
 * Play. Small hidden objects stand in for popups and steps, so a test can tell that they were
 * opened by seeing them become active.
 */
#include "boosters/choice/select_booster_panel.h"
#include "boosters/tutorials/menu/menu_tutorial.h"
#include "boosters/tutorials/menu/step_by_step_tutorial.h"
#include "boosters/tutorials/scripted/gameplay_tutorial.h"
#include "boosters/unlimited/time_mechanic.h"
#include "core/panels/ui_manager.h"
#include "core/scenes/scene_ids.h"
#include "meta/start/menu_starter_tutorials.h"
#include "support/game_test.h"

namespace Systems {
namespace {

class MenuLessons : public GameTest {
protected:
    // The second before each tap lets the panel opened by the previous one appear. Nothing is
    // waited for after the last tap.
    void TapEach(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            Wait(1);
            Tap(control);
        }
    }

    // Starts switched off, so a component added to it can be given its fields before it is
    // enabled.
    static Object& AddHidden(Object& parent) {
        Object& object = parent.AddChild("Hidden");
        object.SetActive(false);
        return object;
    }
};

TEST_F(MenuLessons, ANewBoosterIsShownOnceAndATapOnItChoosesIt) {
    StartInMenu({.record = R"({"level": 15, "showLightningBoosterTutorial": true})"});
    // The tap on the new booster chooses lightning. The mushroom is tapped twice, which chooses it
    // and then drops it again.
    TapEach({"Play", "NewBooster", "MushroomBooster", "MushroomBooster"});
    EXPECT_FALSE(FindTappable("FreezeTimeBooster"));
    Tap("Play");
    EXPECT_TRUE(SelectBoosterPanel::IsLightningSelected);
    EXPECT_FALSE(SelectBoosterPanel::IsMushroomSelected);
    EXPECT_FALSE(Player().showLightningBoosterTutorial);
}

TEST_F(MenuLessons, ABoosterCanBeBoughtAndChosenAfterItsUnlimitedPeriod) {
    StartInMenu({.record = R"({"level": 20, "mushroomBooster": 0, "coin": 5000})"});
    TimeMechanic::IncreaseInfiniteMushroomBooster(1);
    TapEach({"Play"});
    Wait(1);
    EXPECT_FALSE(FindTappable("MushroomBooster"));
    Clock::Advance(TimeSpan::FromMinutes(2));
    // With none in stock the first tap leads to Buy, and the one after the purchase chooses the
    // booster. Choosing takes nothing, so all 3 are still there.
    TapEach({"MushroomBooster", "Buy", "Play", "MushroomBooster", "Play"});
    EXPECT_EQ(Player().mushroomBooster, 3);
    EXPECT_TRUE(SelectBoosterPanel::IsMushroomSelected);
}

TEST_F(MenuLessons, AHighlightLeavesOneThingToTapAndThenCleansUp) {
    StartInMenu({.record = R"({"level": 20})"});
    Wait(1);
    const auto popups = MenuStarterTutorialPopups::Instance();
    MenuEventItem& safe = *popups->events.at(MenuStarterTutorialType::CoinReserves);
    // The item's tutorial is replaced by a hidden object, which must become active once the
    // highlighted control is tapped.
    safe.eventTutorial = AddHidden(Scenes::Current());
    popups->EnableTutorialPopupByType(MenuStarterTutorialType::CoinReserves);
    Wait(0.5f);
    ASSERT_EQ(TappableControls().size(), 1);
    EXPECT_GT(MenuTutorial::Instance()->handObject->object.Position().x, safe.object.Position().x);

    Tap(TappableControls().front().tapPixel);
    Wait(0.5f);
    EXPECT_FALSE(MenuTutorial::TutorialItem);
    // The item is let go, but the hand must remain for the next highlight.
    EXPECT_TRUE(MenuTutorial::Instance()->handObject);
    EXPECT_TRUE(safe.eventTutorial->IsActive());
    TapEach({"close", "Play"});
}

TEST_F(MenuLessons, ClosingAStepByStepTutorialStopsItAndOpensItsPopup) {
    StartInMenu();
    auto& tutorial = AddHidden(Scenes::Current()).Add<StepByStepTutorial>();
    tutorial.stepList = {AddHidden(tutorial.object), AddHidden(tutorial.object)};
    tutorial.afterTutorialPopup = AddHidden(*UIManager::Instance()->popupHolder);
    // The steps and the popup are set first, because activation starts the tutorial.
    tutorial.object.SetActive(true);
    Wait(0.1f);
    EXPECT_TRUE(tutorial.stepList[0]->IsActiveSelf());
    tutorial.object.SetActive(false);
    Wait(1);
    // The full second would show a next step that came on after the closing.
    EXPECT_FALSE(tutorial.stepList[0]->IsActiveSelf() || tutorial.stepList[1]->IsActiveSelf());
    EXPECT_TRUE(tutorial.afterTutorialPopup->IsActive());
}

TEST_F(MenuLessons, AnUnfinishedTutorialLeadsFromThePlayButtonToHowToPlay) {
    StartInMenu();
    Player().isTutorialCompleted = false;
    // The menu is loaded again so that it starts with the flag already down.
    Scenes::Load(kMenuScene.index);
    TapEach({"Play"});
    UntilText("How to Play");

    // Its one step, failed and tried again.
    GameplayTutorialManager::Instance()->UpdateTutorialState(TutorialState::Fail);
    TapEach({"Restart"});
    Wait(2);
    Tap("Skip");
    UntilScene("Menu");
    EXPECT_TRUE(Player().isTutorialCompleted);
}

}  // namespace
}  // namespace Systems
