// The rules of a level: the spawner, the hole, the cards and the game state.
#include "core/common/game_constants.h"
#include "core/record/save_manager.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/cards/level_goal_cards_data_manager.h"
#include "level/hole/hexagon_manager.h"
#include "level/level_fixture.h"
#include "level/records/play_mode_manager.h"
#include "level/state/combo.h"
#include "platform/storage/preferences.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct LevelRules : LevelPlayTest {
    // The open cards' slots, each with the number of its toy.
    static std::vector<std::pair<int, int>> Row() {
        std::vector<std::pair<int, int>> row;
        for (const auto& card : Drive::OpenCards()) {
            // Toy() throws past the end of the list, so a card that names no known toy ends the
            // search with an error.
            int toy = 0;
            while (Toy(toy) != card->objectName) ++toy;
            row.emplace_back(card->slotIdx, toy);
            // A card's local x is 0 only once it rests in its slot, so Row() may be called only
            // after the cards have had time to settle.
            EXPECT_NEAR(card->object.LocalPosition().x, 0, 0.01f);
        }
        return row;
    }
    // Item() passes over toys already on their way, so sending the same kind twice picks two
    // different ones. One has to be left in the heap.
    static void Send(int toy) { Item(Toy(toy))->SendToHex(); }
};

TEST(GoalBatches, DealEveryGoalAndFitTheRow) {
    struct Case {
        int goals;
        std::vector<int> wanted, dealt;
    };
    // A batch may fill all five slots only if no goal is left after it; otherwise it stops at
    // four. So {5} for seven goals becomes 4 and 3, while {5, 1} for five goals deals 5 and drops
    // the 1. A zero is raised to 1, goals left over form further batches, and no goals give no
    // batch.
    const Case cases[] = {{9, {3, 3}, {3, 3, 3}}, {9, {2, 4}, {2, 4, 3}}, {7, {5}, {4, 3}},
                          {5, {5, 1}, {5}},       {7, {2, 5}, {2, 5}},    {4, {2, 0, 2}, {2, 1, 1}},
                          {8, {6, 2}, {4, 2, 2}}, {6, {}, {4, 2}},        {0, {3}, {}}};
    for (const auto& [goals, wanted, dealt] : cases) {
        EXPECT_EQ(LevelGoalCardsDataManager::FitBatches(wanted, goals, 5), dealt);
    }
}

TEST_F(LevelRules, CardsAreDealtInBatchesCloseTheirGapsAndWinTheLevelOnce) {
    Enter(Heap(6, 0, 1, {4, 2}));
    int wins = 0;
    GameManager::OnGameStateChanged.Subscribe(App(),
                                              [&](GameState state) { wins += state == GameState::Win; });
    // Slot 0 stays free while the second batch is still in the deck.
    EXPECT_THAT(Row(), ElementsAre(Pair(1, 0), Pair(2, 1), Pair(3, 2), Pair(4, 3)));

    Send(0);
    Step();
    Send(2);
    Send(5);  // Its card is still in the deck.
    Wait(0.4f);
    LevelGoalCardOrganizer::Instance()->ModifyCards(Toy(0));  // One too many.
    Wait(2);
    // Toys 0 and 2 are done, and the cards of 1 and 3 have moved up to close the gaps.
    EXPECT_THAT(Row(), ElementsAre(Pair(1, 1), Pair(2, 3)));
    ASSERT_TRUE(Item(Toy(5))) << "It should have been thrown back";

    Send(1);
    Send(3);
    Wait(2);
    // The last batch comes only when the first is finished, and it starts at slot 0.
    EXPECT_THAT(Row(), ElementsAre(Pair(0, 4), Pair(1, 5)));
    Send(4);
    Send(5);
    // The last two toys are still on their way when the pause begins. They have to win the level
    // all the same, and neither Run nor Lose may undo that win afterwards.
    GameManager::UpdateGameState(GameState::Pause);
    Wait(1);
    GameManager::UpdateGameState(GameState::Run);
    GameManager::UpdateGameState(GameState::Lose);
    EXPECT_EQ(GameManager::state, GameState::Win);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(CollectableObject::CollectableObjects.empty());
}

TEST_F(LevelRules, EachEntryIsSpawnedAsItsRoleSays) {
    LevelInfo level = Heap(0, 0, 0, {2});
    level.objects = {{Toy(0), 0, Role::kValid},
                     {Toy(1), 3, Role::kValid},
                     {Toy(2), 2, Role::kInvalid},
                     {"gem", 4, Role::kGem},
                     {Toy(3), 2, Role::kBoosters}};
    Load(level);
    UntilScene(kGameScene.name);
    // Three goals and two fillers are there at once, and the two boosters join within the next
    // three seconds. The entry with a count of 0 and the gems add nothing.
    EXPECT_EQ(CollectableObject::CollectableObjects.size(), 5u);
    Wait(3);
    EXPECT_EQ(CollectableObject::CollectableObjects.size(), 7u);
    // The batch asks for two cards, but only one kind of goal was really spawned.
    EXPECT_THAT(Row(), ElementsAre(Pair(0, 1)));
    EXPECT_EQ(LevelManager::GetValidActiveObjects().size(), 3u);

    // All three are sent without a frame in between, so each call has to pass over those already
    // on their way. A fourth call then finds nothing.
    for (int i = 0; i < 3; ++i)
        LevelManager::GetRandomValidActiveObject()->Get<CollectableObject>()->SendToHex();
    EXPECT_EQ(HexagonManager::detectedObjCount, 3);
    EXPECT_FALSE(LevelManager::GetRandomValidActiveObject());
}

TEST_F(LevelRules, ALevelThatCannotBeBuiltLeadsBackToTheMenuAtNoCost) {
    // The level is sound except for one filler that does not exist, and that alone has to send the
    // player back with all three lives.
    LevelInfo level = Heap(2, 0, 3);
    level.objects.push_back({"no such toy", 1, Role::kInvalid});
    Load(level, {.record = R"({"life": 3})"});
    Until([] { return kGameScene.IsCurrent(); }, "the level");
    UntilScene(kMenuScene.name);
    EXPECT_EQ(Player().life, 3);
}

struct Prize : Component, ICollectable {
    // Static, so it can still be read after the object is gone. Nothing resets it, so the expected
    // 1 holds only while a single test collects a prize.
    static inline int collected = 0;
    void Collect() override { ++collected; }
};

TEST_F(LevelRules, TheHoleTakesCollectablesAndForgetsWhatIsDestroyedOnTheWay) {
    Enter(Heap(1, 2, 2));
    Item(Toy(1))->object.Add<Prize>();
    Send(1);
    const Ref<CollectableObject> goal = Item(Toy(0)), distractor = Item(Toy(2));
    goal->SendToHex();
    distractor->SendToHex();
    Wait(0.1f);
    // The goal vanishes in flight and the distractor after its rejection, so the hole meets both a
    // target that never lands and one that never gets back.
    Destroy(goal->object);
    Wait(0.3f);
    EXPECT_TRUE(distractor->CheckLayer(ObjectLayer::kRejected));
    Destroy(distractor->object);
    Wait(1);
    EXPECT_EQ(Prize::collected, 1);
    EXPECT_EQ(HexagonManager::detectedObjCount, 0);
    // The lost goal never landed, so its card still wants both. Of the six toys, the prize, the
    // goal and the distractor are gone, which leaves three.
    EXPECT_EQ(Drive::OpenCards().at(0)->objectCount, 2);
    EXPECT_EQ(CollectableObject::CollectableObjects.size(), 3u);
}

TEST_F(LevelRules, ALossFreezesTheHeapAndAWinAfterContinuingMovesOnAndIsSaved) {
    Enter(Heap(1, 1, 1), {.record = R"({"level": 7})"});
    const Ref<CollectableObject> falling = Item(Toy(1));
    LevelManager::Instance()->GenerateUpwardsObject(falling->object);
    GameManager::UpdateGameState(GameState::Lose);
    Wait(1);
    // After a whole second the raised toy still hangs above 5, so the loss has stopped the heap.
    // Back in Run, it drops below 6 within 0.4 seconds.
    EXPECT_GT(falling->object.Position().y, 5);
    EXPECT_THAT(Command("events").Dump(), testing::HasSubstr(GameConstants::level_event_lose));

    GameManager::UpdateGameState(GameState::Run);
    Send(0);
    Wait(0.4f);
    EXPECT_LT(falling->object.Position().y, 6);
    // Read from the save file and not from memory, so the step from level 7 to 8 has to be written
    // by then.
    EXPECT_EQ(Json::Parse(SaveManager::SecureFile().Read().data)["level"].AsInt(), 8);
}

// Before the configuration has chosen where levels come from, a win is only a state.
TEST_F(LevelRules, AWinWithoutAPlayModeIsAnnouncedAndCreditsNothing) {
    Enter(Heap(1, 0, 1), {.record = R"({"level": 7, "coin": 300, "star": 4})"});
    std::vector<GameState> heard;
    GameManager::OnGameStateChanged.Subscribe(App(), [&](GameState state) { heard.push_back(state); });
    PlayModeManager::PlayModeState = PlayModeManager::PlayMode::None;
    GameManager::UpdateGameState(GameState::Win);
    EXPECT_EQ(GameManager::state, GameState::Win);
    EXPECT_THAT(heard, ElementsAre(GameState::Win));
    EXPECT_EQ(Player().level, 7);
    EXPECT_EQ(Player().coin, 300);
    EXPECT_EQ(Player().star, 4);
}

// With that many goal objects left, of which one is in flight as the time runs out.
struct TimeOver : LevelRules, testing::WithParamInterface<int> {};

TEST_P(TimeOver, WaitsForTheLandingEvenAcrossAPause) {
    LevelInfo level = Heap(1, 0, GetParam());
    // Entering takes three seconds, so six leave time to watch the clock run down.
    level.time = 6;
    Enter(level);
    std::vector<GameState> heard;
    GameManager::OnGameStateChanged.Subscribe(App(), [&](GameState state) { heard.push_back(state); });
    Until([] { return Drive::SecondsLeft() < 0.1f; }, "the last moment");
    Send(0);
    // Less than 0.1 seconds were left, so the time is now over with the toy still in the air, and
    // no loss may have been announced.
    Wait(0.2f);
    GameManager::UpdateGameState(GameState::Pause);
    Wait(1);
    GameManager::UpdateGameState(GameState::Run);
    Wait(1);
    using enum GameState;
    // With one goal left, the landing wins during the pause and the later Run is ignored. With
    // two, the game returns to Run and loses, since one goal is still missing.
    EXPECT_EQ(heard, GetParam() == 1 ? std::vector({Pause, Win}) : std::vector({Pause, Run, Lose}));
}

INSTANTIATE_TEST_SUITE_P(GoalsLeft, TimeOver, testing::Values(1, 2));

TEST_F(LevelRules, OnlyAnUnfinishedLevelIsRememberedAsClosed) {
    Enter(Heap(1, 0, 1));
    Pause();
    Resume();
    // Pausing in the middle of a level stores its number, and resuming does not clear it.
    EXPECT_EQ(Preferences::GetInt(GameConstants::game_closed_event), Player().level);
    GameManager::CheckGameClosedEvent(Player().level);
    EXPECT_THAT(Command("events").Dump(), testing::HasSubstr("game_closed"));

    Tap("Continue");
    Send(0);
    Wait(0.5f);
    Pause();
    // The only goal has been collected, so this pause finds a finished level and leaves 0 behind.
    EXPECT_EQ(Preferences::GetInt(GameConstants::game_closed_event), 0);
}

TEST_F(LevelRules, TheComboDrainsOnlyWhileTheLevelRuns) {
    Enter(Heap(1, 0, 1));
    int ends = 0;
    Combo::OnComboEnd.Subscribe(App(), [&] { ++ends; });
    for (int i = 0; i < 12; ++i) Combo::Instance()->ComboAction();
    EXPECT_TRUE(Shows("x10"));
    GameManager::UpdateGameState(GameState::Pause);
    // Longer than the whole combo lasts, so it would have ended here if the pause did not hold it.
    Wait(10);
    GameManager::UpdateGameState(GameState::Run);
    Wait(4.1f);  // Ten seconds, sped up by a tenth nine times, are 4.24.
    EXPECT_EQ(ends, 0);
    // 4.1 and 0.3 seconds make 4.4, just past the 4.24 at which the combo ends.
    Wait(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Combo::comboMultiplier, 1);
}

TEST(ObjectBank, KeepsTheFirstTemplateOfAName) {
    auto& bank = Scenes::Current().AddChild("Bank").Add<CollectableObjectBank>();
    const auto first = MakeCollectable("duck", ""), second = MakeCollectable("duck", "");
    bank.collectableObjectLists = {{CollectableObjectType::StandardObject, {nullptr, first, second}},
                                   {CollectableObjectType::EventObject, {second}}};
    // Null entries and later templates of the same name are left out, in whichever list they
    // stand.
    EXPECT_THAT(bank.GetCollectableObjectDict(), ElementsAre(Pair("duck", first)));
    // Building the dictionary also trims the list itself, from three entries to one.
    EXPECT_THAT(bank.collectableObjectLists[0].list, ElementsAre(first));
}

}  // namespace
}  // namespace Systems
