/*
 * Plays the maps of the menu by taps, from the first task to the last map, and checks what is
 * shown against what is saved. Stars pay for a task, a task makes a building active, and a
 * finished map gives way to the next through NEW AREA. Many tests start from a record that already
 * holds some progress. Others break one part, such as a map's address, the connection or the star
 * manager, and then check that the menu can still be used.
 */
#include "boosters/meta_tutorial/meta_tutorial_manager.h"
#include "meta/maps/areas/area_cell.h"
#include "meta/maps/areas/area_map_spawner.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/meta_map_spawner.h"
#include "meta/maps/meta_map_switcher.h"
#include "meta/maps/tasks/meta_item_builder.h"
#include "meta/maps/tasks/meta_menu_manager.h"
#include "meta/maps/tasks/meta_menu_star.h"
#include "meta/menu_test.h"
#include "platform/storage/data_folder.h"

namespace Systems {
namespace {

// Progress at which the menu offers NEW AREA in place of TASKS, so a test of the switch need not
// build the map first.
constexpr char kFirstMapBuilt[] =
    R"({"metaProgression": {"currentBatchIndex": 2, "activatedBuildings": [0, 1, 2, 3]}})";

class Maps : public MenuTest {
protected:
    // The default argument is evaluated at each call, so after a switch the count is that of the
    // new map. A map must be spawned then.
    static int BuildingsShown(const MetaMap& map = *MetaMapSpawner::SpawnedMetaMap) {
        return std::ranges::count_if(map.GetAllItems(),
                                     [](const auto& item) { return item->object.IsActive(); });
    }

    // Waits without tapping, for places where something is checked before the tap.
    void UntilTappable(std::string_view control) {
        Until([&] { return FindTappable(control).has_value(); }, control);
    }
};

TEST_F(Maps, TheFirstMapIsBuiltTaskByTaskLeftAndViewedAgain) {
    StartQuietMenu();
    // The twelve tasks cost 22 stars together, so 3 are left at the end.
    Player().star = 25;
    Tap("TASKS");
    for (int built = 0; built < 12; built++) {
        UntilTappable("Task");
        EXPECT_EQ(BuildingsShown(), built);
        EXPECT_TRUE(Shows(fmt::format("{}/12", built)));
        Tap("Task");
    }
    EXPECT_EQ(Player().star, 3);
    EXPECT_EQ(Player().completedTaskCount, 12);
    EXPECT_EQ(MetaMenuManager::analyticsBuildCount, 12);
    EXPECT_EQ(Reported("complete_map"), 1);

    const int coins = Player().coin;
    UntilText("Tap to open");
    Wait(1);
    Tap(Vec2(270, 480));
    TapWhenReady("Claim");
    TapWhenReady("Tap to continue");
    EXPECT_GT(Player().coin, coins);
    // The finished map is shown being built again: it begins empty and has all twelve buildings by
    // the time NEW AREA can be tapped.
    EXPECT_EQ(BuildingsShown(), 0);
    UntilTappable("NEW AREA");
    EXPECT_EQ(BuildingsShown(), 12);
    EXPECT_EQ(TextOf("Stars"), "3");

    Wait(1);
    Tap("NEW AREA");
    UntilTappable("TASKS");
    EXPECT_EQ(MetaMapSpawner::SpawnedMetaMap->object.name, "sunny_harbour(Clone)");
    EXPECT_EQ(BuildingsShown(), 0);

    Tap("Areas");
    Wait(1);
    EXPECT_TRUE(Shows("0/12"));
    Tap("ToFirstArea");
    TapWhenReady("View");
    UntilTappable("close");
    // The viewed area is a second map under AreaView, separate from the spawned one, so its
    // buildings are counted on it by name.
    const Ref<MetaMap> copy = Scenes::Current().Find("AreaView")->GetInChildren<MetaMap>();
    Until([&] { return BuildingsShown(*copy) == 12; }, "the replay");
    Tap("close");
    Step();
    // A Ref turns false when its object is destroyed, so this shows that closing the view leaves
    // no copy behind.
    EXPECT_FALSE(copy);
    // Looking at a finished area must not move the player's progress back to it.
    EXPECT_EQ(MetaDataManager::GetCurrentMapBatchID(), "m1b0");
    Tap("Home");
    ExpectMenuIsFree();
}

TEST_F(Maps, ATaskIsJudgedByTheStarsAtTheTap) {
    StartQuietMenu();
    Tap("TASKS");
    TapWhenReady("Task");
    UntilText("Need Stars!");
    EXPECT_EQ(Player().completedTaskCount, 0);
    EXPECT_THAT(ToJson(Journal::Take()).Dump(), testing::HasSubstr("not_enough_star"));

    Tap("Continue");
    // Exactly the price of the first task, so one is built and no star remains.
    Player().star = 2;
    TapWhenReady("TASKS");
    TapWhenReady("Task");
    EXPECT_EQ(Player().completedTaskCount, 1);
    EXPECT_EQ(Player().star, 0);
}

// The game dies the moment the task shows built, with no chance to save: the start after it has the task.
TEST_F(Maps, ATaskShownBuiltOutlivesAKillAtThatMoment) {
    const std::string folder = Platform::DataFolder::File("player").string();
    // The statement runs in a child process, joined by commas into one. std::_Exit ends it without
    // destructors or exit handlers, so nothing can be saved on the way out. The first task costs 2
    // of the 20 stars, and the child reports by its exit code whether 18 were left.
    ASSERT_EXIT((StartQuietMenu({.data = folder}), Player().star = 20, Wait(0.5f), Tap("TASKS"),
                 TapWhenReady("Task"), UntilText("1/12"), std::_Exit(Player().star == 18 ? 0 : 1)),
                testing::ExitedWithCode(0), "");
    StartInMenu({.data = folder});
    EXPECT_EQ(Player().star, 18);
    EXPECT_EQ(Player().completedTaskCount, 1);
    EXPECT_EQ(BuildingsShown(), 1);
}

TEST_F(Maps, OnlyUnbuiltItemsWithATaskAreOfferedAndAFreeOneIsBuilt) {
    // Item 0 has a task but is built, item 3 has one and is not, and the other items have none, so
    // a single cell is offered. The list is saved as 2, 0 and read back in rising order.
    StartQuietMenu(
        {.record = R"({"metaProgression": {"currentBatchIndex": 1, "activatedBuildings": [2, 0]}})",
         .config = R"({"MetaItemsNew": {"m0b1i0": {"Text": "Built", "Cost": 1},
                                                   "m0b1i3": {"Text": "Free", "Cost": 0}}})"});
    // Two are those listed in the record, and the others belong to the batch already finished.
    EXPECT_EQ(BuildingsShown(), 6);
    Tap("TASKS");
    Wait(1);
    EXPECT_EQ(FindComponents<MetaMenuCell>().size(), 1u);
    Tap("Task");
    TapWhenReady("close");
    EXPECT_THAT(MetaDataManager::GetActivatedBuildings(), testing::ElementsAre(0, 2, 3));
    EXPECT_EQ(BuildingsShown(), 7);
}

TEST_F(Maps, APurchaseThatFailsHalfWayIsPaidAndBlocksNothing) {
    StartQuietMenu();
    Player().star = 2;
    // The purchase loses the star manager it works with, so it breaks off after the stars are
    // taken. The building must appear all the same and the menu must come free.
    Destroy(MetaMenuStarManager::Instance());
    Tap("TASKS");
    TapWhenReady("Task");
    EXPECT_EQ(Player().star, 0);
    EXPECT_EQ(BuildingsShown(), 1);
    Tap("close");
    ExpectMenuIsFree();
}

TEST_F(Maps, AMapThatFailsToLoadIsTriedAgainAndNotSkipped) {
    StartQuietMenu({.record = kFirstMapBuilt});
    MetaDataManager::MetaMapDict[1].Address = "missing";
    for (int attempt = 0; attempt < 2; attempt++) {
        TapWhenReady("NEW AREA");
        UntilText("New area could not be loaded. Try again later.");
        // The message has to be gone before the next attempt, or the wait for it would be met by
        // the old one.
        Wait(4);
        // The progress has already moved on to map 1 although its scenery is missing, and it must
        // stay there, neither falling back nor going past it.
        EXPECT_EQ(MetaDataManager::GetCurrentMapID(), 1);
        EXPECT_TRUE(FindTappable("Play"));
    }

    MetaDataManager::MetaMapDict[1].Address = "sunny_harbour";
    Tap("NEW AREA");
    UntilTappable("TASKS");
    // Map 0 is listed once, in spite of the failed attempts before the one that worked.
    EXPECT_THAT(Player().metaProgression.completedMaps, testing::ElementsAre(0));
}

// The end of another flow, a build's here, leaves the switch's hold alone.
TEST_F(Maps, TheCloudsKeepTapsOutUntilTheyHaveGoneWhateverEndsMeanwhile) {
    StartQuietMenu({.record = kFirstMapBuilt});
    bool isSwitched = false;
    MetaMapSwitcher::OnMetaMapSwitchCompleted.Subscribe(App(), [&] { isSwitched = true; });
    const Ref<Object> blocker = UIManager::Instance()->interactionBlocker;
    TapWhenReady("NEW AREA");
    Until([&] { return blocker->IsActive(); }, "the clouds");
    // Announces the idle state, as the end of a build does, while the switch is still under way.
    MetaItemUIObserver::UpdateMetaItemUIState(MetaItemUIState::Idle);
    // The blocker is checked before each step, so a gap of a single frame is caught. The limit of
    // 600 frames ends the test if the switch never completes.
    for (int frame = 0; !isSwitched; frame++) {
        ASSERT_LT(frame, 600) << "the switch";
        ASSERT_TRUE(blocker->IsActive()) << "at frame " << frame;
        Step();
    }
    UntilTappable("TASKS");
    EXPECT_FALSE(blocker->IsActive());
}

TEST_F(Maps, ANextMapThatCannotBeFetchedIsNotEntered) {
    // The address is wrong from the start, so the map cannot be fetched and the progress stays at
    // 0. In the test of a failed load it is spoiled after the start, and there the progress has
    // already moved on.
    StartQuietMenu({.record = kFirstMapBuilt, .config = R"({"MetaMapDictionaryNew": {
        "0": {"Index": 0, "Address": "moor_village"}, "1": {"Index": 1, "Address": "missing"}}})"});
    Tap("NEW AREA");
    UntilText("Please try again later");
    Command("online off");
    Wait(3);
    Tap("NEW AREA");
    UntilText("Expand your world! Go online to reveal the next area.");
    EXPECT_EQ(MetaDataManager::GetCurrentMapID(), 0);
}

TEST_F(Maps, TheLastMapEndsTheTasksAndAnAreaThatCannotBeViewedBlocksNothing) {
    StartQuietMenu({.record = R"({"isMetaMapsConsumed": true, "metaProgression":
        {"currentMapID": 5, "currentBatchIndex": 2, "activatedBuildings": [0, 1, 2, 3]}})"});
    EXPECT_TRUE(Shows("ALL BUILT"));
    EXPECT_FALSE(FindTappable("TaskButton"));

    bool hasFailed = false;
    AreaMapSpawner::OnAreaMapSpawnFailed.Subscribe(App(), [&] { hasFailed = true; });
    // Each cell is given the missing map, so the view fails whichever of them the tap reaches.
    for (const Ref<AreaCell>& cell : FindComponents<AreaCell>())
        cell->BindData({1, "missing", "", AreaState::Completed});
    Tap("Areas");
    Wait(1);
    Tap("View");
    Until([&] { return hasFailed; }, "the failure");
    Tap("Home");
    ExpectMenuIsFree();
}

TEST_F(Maps, TheGameIsPlayableWithNoMapsAtAll) {
    StartQuietMenu({.config = R"({"MetaMapDictionaryNew": {}})"});
    EXPECT_FALSE(Shows("TASKS"));
    ExpectMenuIsFree();
}

class MapTutorial : public Maps, public testing::WithParamInterface<const char*> {};

TEST_P(MapTutorial, LeadsToTheFirstTaskAndEndsEitherWay) {
    StartQuietMenu();
    Player().level = Player().star = 3;
    Player().showMetaTasksTutorial = true;
    ReturnFromWin();
    UntilText("Let's build our village.");
    EXPECT_FALSE(FindTappable("Play"));
    TapWhenReady("TASKS");
    UntilText("Tap a task");

    // Made a std::string because two plain character pointers would be compared by address, not by
    // text.
    const bool buys = GetParam() == std::string("Build a cosy cottage");
    TapWhenReady(GetParam());
    if (buys) TapWhenReady("close");
    ExpectMenuIsFree();
    // The bool counts as a number here: one task after buying, none after closing.
    EXPECT_EQ(Player().completedTaskCount, buys);
    EXPECT_FALSE(MetaTutorialManager::Instance());
    EXPECT_TRUE(FindTappable("TASKS"));
}

INSTANTIATE_TEST_SUITE_P(Maps, MapTutorial, testing::Values("Build a cosy cottage", "close"));

}  // namespace
}  // namespace Systems
