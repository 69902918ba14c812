/*
 * Puts event objects into heaps of the tests' own making and checks how they behave under pointer
 * gestures and simulated time. A typical test enters a level through With and Heap, fetches the
 * objects with First or All, acts with Tap, Carry or Throw, and lets time run with Wait or Until.
 * Results are read from live components, from the static list CollectableObjects or from the cells
 * of Hud. Lists of hidden objects and references to the actors are taken before the action,
 * because afterwards the box or bomb may be gone.
 */
#include "boosters/event_objects_fixture.h"
#include "boosters/events/boxes.h"
#include "boosters/events/cannon.h"
#include "boosters/events/color_bomb.h"
#include "boosters/events/in_game_events_data.h"
#include "boosters/events/popcorn.h"
#include "boosters/events/toy_mice.h"
#include "boosters/events/trashcan.h"
#include "boosters/events/treasure_chest.h"
#include "boosters/events/virus.h"
#include "engine/render/mesh_renderer.h"

namespace Systems {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

// A goal may carry either of two tags, so a test for kValid alone would miss some.
bool IsGoal(const Object& object) {
    return object.tag == Role::kValid || object.tag == Role::kValidActive;
}

// Counts active objects rather than found components, so one that was switched off but is still
// returned by the search does not count.
template <class Kind>
int LiveCount() {
    const auto all = FindComponents<Kind>();
    return std::ranges::count_if(all, [](const Ref<Kind>& one) { return one->object.IsActive(); });
}

class EventObjects : public EventObjectTest {};

// A raised show flag means that the lesson is still to come. That does not matter in the default
// game type, but in the daily challenge it rules the virus out. The color bomb's flag is down, so
// colorbombrainbow passes there.
TEST(EventObjectEntries, OutsideTheCampaignOnlyKindsAlreadyTaughtAreUsed) {
    Player().showVirusTutorial = true;
    Player().showColorBombTutorial = false;
    GameManager::GameType = GameType::Default;
    EXPECT_TRUE(LevelManager::CheckEventObjectUsable("virus"));
    GameManager::GameType = GameType::DailyChallenge;
    EXPECT_FALSE(LevelManager::CheckEventObjectUsable("virus"));
    EXPECT_TRUE(LevelManager::CheckEventObjectUsable("colorbombrainbow"));
    EXPECT_TRUE(LevelManager::CheckEventObjectUsable("popcorn_butter"));
}

TEST_F(EventObjects, HiddenObjectsAreSharedOutOnceAndStayHidden) {
    Enter(With(Heap(3, 2, 2), {{"cratebox", 2}, {"luckybox", 1}}));
    ObjectList inCrates;
    for (const auto& crate : All<CrateBox>())
        std::ranges::copy(crate->DependedObjects, back_inserter(inCrates));
    const ObjectList inBox = First<LuckyBox>().DependedObjects;
    // The four are shared between both crates, and two of them are goals, whereas both objects in
    // the lucky box are goals.
    EXPECT_THAT(inCrates, SizeIs(4));
    EXPECT_EQ(std::ranges::count_if(inCrates, [](const Object* hidden) { return IsGoal(*hidden); }), 2);
    EXPECT_THAT(inBox, SizeIs(2));
    EXPECT_TRUE(std::ranges::all_of(inBox, [](const Object* hidden) { return IsGoal(*hidden); }));
    ObjectList all = inCrates;
    all.insert(all.end(), inBox.begin(), inBox.end());
    for (const Object* hidden : all) {
        EXPECT_FALSE(hidden->IsActiveSelf());
        // The list joins the contents of all three boxes, so a count of 1 shows that no object was
        // given to two boxes or twice to the same one.
        EXPECT_EQ(std::ranges::count(all, hidden), 1);
    }
}

TEST_F(EventObjects, TheShuffleLeavesNoMemberInItsPlace) {
    Enter(Heap(1, 0, 1));
    ObjectList members;
    for (int i = 0; i < 6; ++i) members.push_back(Scenes::Current().AddChild(fmt::format("Member{}", i)));
    // A single member has nowhere else to go and comes back as it was. Two members have just one
    // arrangement that moves both, so the swap can be checked exactly.
    EXPECT_EQ(InGameEventsData::Shuffle({members[0]}), ObjectList{members[0]});
    EXPECT_EQ(InGameEventsData::Shuffle({members[0], members[1]}), (ObjectList{members[1], members[0]}));
    // A plain random shuffle of six leaves nobody in place about 37 times in 100, so one round
    // could pass by luck, but twenty in a row hardly could.
    for (int round = 0; round < 20; ++round) {
        const ObjectList shuffled = InGameEventsData::Shuffle(members);
        for (size_t i = 0; i < members.size(); ++i) EXPECT_NE(shuffled[i], members[i]);
        EXPECT_TRUE(std::ranges::is_permutation(shuffled, members));
    }
}

TEST_F(EventObjects, ACrateBreaksOnlyWhenThrownAtAWall) {
    Enter(With(Heap(1, 1, 2), {{"cratebox", 1}}));
    CrateBox& crate = First<CrateBox>();
    // Copied while the crate is whole, so that the released objects can still be checked after it
    // breaks.
    const ObjectList hidden = crate.DependedObjects;
    ASSERT_THAT(hidden, SizeIs(2));
    EXPECT_EQ(Hud().ViewOf("cratebox")->Amount(), 1);

    // A move of 20 pixels that ends at rest gives the crate no speed. The wait that follows leaves
    // time for a late break to show.
    Carry(Showing(crate.object), Showing(crate.object) + Vec2(20, 0));
    Wait(2);
    EXPECT_TRUE(crate.object.IsActive());

    // Showing is asked again because the drop has moved the crate and the old pixel may no longer
    // hit it.
    Throw(Showing(crate.object), WallBeside(crate.object));
    Until([&] { return !crate.object.IsActive(); }, "the crate to break");
    for (const Object* released : hidden) EXPECT_TRUE(released->IsActive());
    EXPECT_EQ(LiveCount<CrateBoxPart>(), 4);
    EXPECT_EQ(Hud().ViewOf("cratebox"), nullptr);
}

TEST_F(EventObjects, ALuckyBoxInTheHoleLetsItsObjectsFallBackIn) {
    Enter(With(Heap(1, 1, 3), {{"luckybox", 1}}));
    LuckyBox& box = First<LuckyBox>();
    const ObjectList hidden = box.DependedObjects;
    ASSERT_THAT(hidden, SizeIs(2));
    Tap(Showing(box.object));
    // The contents must be out 0.6 seconds after the tap, while the box itself has two seconds
    // more to disappear.
    Wait(0.6f);
    for (const Object* released : hidden) EXPECT_TRUE(released->IsActive());
    Wait(2);
    EXPECT_EQ(LiveCount<LuckyBox>(), 0);
}

// Two keys touch one chest: the first opens it, and the second simply falls.
TEST_F(EventObjects, AChestOpensOnceWhateverItsKeysDo) {
    Enter(With(Heap(1, 1, 3), {{"treasurechestbig", 1}}));
    TreasureChest& chest = First<TreasureChest>();
    // Taken before the second key is made, so this is surely the key that came with the level.
    TreasureChestKey& first = First<TreasureChestKey>();
    Object& second = LevelManager::Instance()->GenerateObject(
        {TreasureChest::kKeyName, 1, Role::kEventObject}, chest.object.Position() + Vec3(0, 3, 0));
    Wait(1.5f);
    const ObjectList hidden = chest.DependedObjects;
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(hidden.empty());

    Carry(Showing(first.object), Drive::PixelOf(chest.object.Position()));
    Until([&] { return !chest.object.IsActive(); }, "the chest to open");
    for (const Object* released : hidden) EXPECT_TRUE(released->IsActive());

    Carry(Showing(second), Showing(second) + Vec2(0, -10));
    Wait(2);
    // The second key touched the chest too. It must remain an ordinary body that collides and
    // falls, not one left switched off or kinematic by an opening that never took place.
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(second.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(second.Get<Rigidbody>()->isKinematic);
}

// Serves as a shot counter: what the cannon fires is tagged kInvalid and joins this list, so one
// more here is one shot more.
int Unwanted() {
    return std::ranges::count(CollectableObject::CollectableObjects, Role::kInvalid,
                              [](const auto& item) { return item->object.tag; });
}

TEST_F(EventObjects, ACannonKeepsItsBeatWhenPlayIsResumedBetweenShots) {
    Enter(With(Heap(1, 1, 3), {{"canonbig", 1}}));
    Cannon& cannon = First<Cannon>();
    Until([&] { return cannon.RemainingTime() < 2; }, "a shot to be near");
    const int before = Unwanted();
    // Play is already running, so this resumes it in the middle of a countdown. A countdown
    // started afresh would delay the shot that is due within 2 seconds, and a second one running
    // beside it would add shots.
    GameManager::UpdateGameState(GameState::Run);
    Wait(3.2f);
    EXPECT_EQ(Unwanted(), before + 1);
    // Counted from the resume, one shot has come by 3.2 seconds, still just one by 8.2, and the
    // second by 10.7.
    Wait(5);
    EXPECT_EQ(Unwanted(), before + 1);
    Wait(2.5f);
    EXPECT_EQ(Unwanted(), before + 2);
}

TEST_F(EventObjects, ACannonShootsOutOfItsMuzzle) {
    Enter(With(Heap(1, 1, 3), {{"canonbig", 1}}));
    Cannon& cannon = First<Cannon>();
    Until([&] { return cannon.RemainingTime() < 0.05f; }, "the recoil");
    // The countdown jumps from almost nothing to above 6 when the cannon fires, which marks the
    // moment of the shot.
    Until([&] { return cannon.RemainingTime() > 6; }, "the shot");
    Wait(0.05f);
    // A new collectable goes to the end of the list, so the last one is the shot. The tag check
    // guards against having caught a toy instead.
    const Object& shot = CollectableObject::CollectableObjects.back()->object;
    ASSERT_EQ(shot.tag, Role::kInvalid);
    const Vec3 forward = cannon._exitPoint->Position() - cannon.object.Position();
    // Height is left out by using x and z alone. A positive product means that the shot moves less
    // than 90 degrees away from the line that runs from the cannon's position to its exit point.
    EXPECT_GT(glm::dot(Vec2(shot.Get<Rigidbody>()->velocity.x, shot.Get<Rigidbody>()->velocity.z),
                       Vec2(forward.x, forward.z)),
              0);
}

TEST_F(EventObjects, ACannonWithNothingToShootGoesOnQuietly) {
    Enter(With(Heap(1, 0, 3), {{"canonbig", 1}}));
    const int before = static_cast<int>(CollectableObject::CollectableObjects.size());
    // Longer than the gap between two shots, which the beat test above puts at no more than 10.7
    // seconds. A countdown still above 0 afterwards shows that the cannon goes on counting.
    Wait(16);
    EXPECT_EQ(CollectableObject::CollectableObjects.size(), before);
    EXPECT_GT(First<Cannon>().RemainingTime(), 0);
}

// The cell shows the lit bomb's seconds from the very frame it lights, and never the number of bombs.
TEST_F(EventObjects, ALitBombCountsDownOnItsCellAndPaintsTheToysAround) {
    Enter(With(Heap(1, 1, 6), {{"colorbombblue", 3}}));
    Text& digits = *Hud().ViewOf("colorbomb")->_txt;
    EXPECT_FALSE(digits.object.IsActive());
    // Gives an empty Ref while no bomb is lit, so it can be polled until one is.
    const auto lit = [] {
        for (const auto& bomb : All<ColorBomb>()) {
            if (bomb->IsActivate) return bomb;
        }
        return Ref<ColorBomb>();
    };
    Until([&] { return lit().Get() != nullptr; }, "a bomb to be lit");
    const Ref<ColorBomb> bomb = lit();
    EXPECT_TRUE(digits.object.IsActive());
    // Three bombs are in play, so a cell that showed their number would read 3 here.
    EXPECT_EQ(digits.GetText(), "6");

    const auto all = All<ColorBomb>();
    const Ref<ColorBomb> other = *std::ranges::find_if(all, [&](const auto& one) { return one != bomb; });
    Tap(Showing(other->object));
    // The Ref turns empty once its bomb is destroyed, so it can be asked safely after the bomb has
    // gone.
    Until([&] { return !other.Get(); }, "the hole to take an unlit bomb");
    // Amount drops from 3 to 2, yet the digits keep following the lit bomb's seconds, rounded to
    // the nearest whole one.
    EXPECT_EQ(Hud().ViewOf("colorbomb")->Amount(), 2);
    EXPECT_EQ(digits.GetText(), std::to_string(std::lround(bomb->RemainingTime)));

    Until([&] { return !bomb.Get(); }, "the bomb to go off");
    EXPECT_FALSE(digits.object.IsActive());
    EXPECT_TRUE(std::ranges::any_of(CollectableObject::CollectableObjects, [](const auto& item) {
        const auto* look = item->object.template Get<MeshRenderer>();
        return look && look->paint != kClear;
    }));
}

TEST_F(EventObjects, ABombTakenJustBeforeAPauseLightsTheNextOnlyInPlay) {
    Enter(With(Heap(1, 1, 3), {{"colorbombpink", 2}}));
    Until(
        [] {
            return std::ranges::any_of(All<ColorBomb>(), [](const auto& bomb) { return bomb->IsActivate; });
        },
        "a bomb to be lit");
    const auto all = All<ColorBomb>();
    const Ref<ColorBomb> lit = *std::ranges::find_if(all, [](const auto& bomb) { return bomb->IsActivate; });
    Tap(Showing(lit->object));
    Wait(0.1f);
    GameManager::UpdateGameState(GameState::Pause);
    Wait(9);
    // With the tapped bomb gone, First below can only return the second one, which must stay unlit
    // for as long as the pause lasts.
    ASSERT_FALSE(lit);
    EXPECT_FALSE(First<ColorBomb>().IsActivate);
    GameManager::UpdateGameState(GameState::Run);
    // The interval is waited out after the resume, with half a second to spare. The 9 seconds of
    // pause do not count towards it.
    Wait(ColorBombManager::FREQUENTLY_TIME + 0.5f);
    EXPECT_TRUE(First<ColorBomb>().IsActivate);
}

TEST_F(EventObjects, VirusesWokenDuringAPauseWaitForPlayToDivide) {
    Enter(With(Heap(1, 1, 3), {{"virus", 2}}));
    Wait(Virus::DIVISION_FREQUENTLY_TIME + 0.5f);
    // Two viruses become 3 after one interval, stay 3 through 20 seconds of pause, and are at
    // least 5 one interval after the resume. The long pause would expose a division that ignores
    // the game state.
    ASSERT_EQ(LiveCount<Virus>(), 3);
    GameManager::UpdateGameState(GameState::Pause);
    Wait(20);
    EXPECT_EQ(LiveCount<Virus>(), 3);
    GameManager::UpdateGameState(GameState::Run);
    Wait(Virus::DIVISION_FREQUENTLY_TIME + 0.8f);
    EXPECT_GE(LiveCount<Virus>(), 5);
}

TEST_F(EventObjects, AMouseThatIsGoneMakesNoCopy) {
    Enter(With(Heap(1, 1, 3), {{"toymice", 2}}));
    const auto mice = All<ToyMice>();
    ToyMice& mouse = **std::ranges::find_if(mice, [](const auto& one) { return one->IsActivated; });
    // No frame passes between the two calls, so the mouse is gone before its copy is due. One of
    // two mice remains; a copy made all the same would bring the count back to 2.
    mouse.DivideMice();
    mouse.Explode();
    Wait(1);
    EXPECT_EQ(LiveCount<ToyMice>(), 1);
    // The one left behind takes over.
    EXPECT_TRUE(First<ToyMice>().IsActivated);
}

// The cannon's lesson comes first; the trash can's waits, and loses its turn when the can leaves meanwhile.
TEST_F(EventObjects, LessonsComeOneAtATime) {
    Enter(With(Heap(1, 1, 3), {{"canonbig", 1}, {"trashcan", 1}}),
          {.record = R"({"showCannonTutorial": true, "showTrashcanTutorial": true})"});
    ASSERT_TRUE(Hud().CurrentPanel());
    // Held by reference because CurrentPanel gives null once the lesson is over, while the panel's
    // own object is still asked whether it is active.
    InGameEventTutorialPanel& lesson = *Hud().CurrentPanel();
    EXPECT_EQ(lesson.Type, "cannon");
    EXPECT_TRUE(Shows("Cannon"));
    GameManager::UpdateGameState(GameState::Pause);
    GameManager::UpdateGameState(GameState::Run);
    EXPECT_EQ(lesson.Finger(), nullptr);

    First<Trashcan>().object.SetActive(false);
    EXPECT_EQ(Hud().ViewOf("trashcan"), nullptr);
    Until([&] { return !lesson.object.IsActive(); }, "the first shot");
    EXPECT_EQ(Hud().CurrentPanel(), nullptr);
    // The flag stays raised because this lesson was never shown, so it is still owed in a later
    // level. The cannon's flag is cleared.
    EXPECT_TRUE(Player().showTrashcanTutorial);
    EXPECT_FALSE(Player().showCannonTutorial);
}

TEST_F(EventObjects, PopcornBoxesTakeTheFreePlacesAndASpareOneLeaves) {
    Enter(With(Heap(1, 1, 3), {{"popcornbox", 3}}));
    // Three boxes are asked for and two find a place, so the live objects, the cell and the static
    // counter must all agree on 2.
    EXPECT_EQ(LiveCount<PopcornBox>(), 2);
    EXPECT_EQ(Hud().ViewOf("popcornbox")->Amount(), 2);
    EXPECT_EQ(PopcornBox::_objIndicator, 2);
    Wait(First<PopcornBox>()._popDuration + 1);
    // Both boxes have had one full pop duration and a second more, so the least to expect is the
    // minimum count from each.
    EXPECT_GE(LiveCount<Popcorn>(), 2 * First<PopcornBox>()._minPopCount);
}

// The box stands still, and the hole must still throw it back rather than leave it over its mouth.
TEST_F(EventObjects, APopcornBoxTappedIntoTheHoleIsThrownBackIntoTheHeap) {
    Enter(With(Heap(1, 1, 3), {{"popcornbox", 1}}), {.record = R"({"showPopcornTutorial": false})"});
    const PopcornBox& box = First<PopcornBox>();
    const auto& item = *box.object.Get<CollectableObject>();
    const Vec3 hole = HexagonManager::Instance()->object.Position();
    // The second tap shows that a box which was thrown back can be taken and thrown back again.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        Tap(Showing(box.object));
        Wait(3);
        const Vec3 at = box.object.Position();
        EXPECT_TRUE(item.CheckLayer(ObjectLayer::kFree));
        EXPECT_TRUE(TrayInside().Contains({at.x, at.z})) << at.x << ", " << at.z;
        // Distance is measured on the floor, without height. More than 2 units from the hole's
        // centre means that the box is not resting over its mouth.
        EXPECT_GT(glm::distance(Vec2(at.x, at.z), Vec2(hole.x, hole.z)), 2) << at.x << ", " << at.z;
    }
}

TEST_F(EventObjects, APopOrALidWhoseBoxIsGoneEndsQuietly) {
    Enter(With(Heap(1, 1, 3), {{"popcornbox", 1}, {"trashcan", 1}}));
    PopcornBox& box = First<PopcornBox>();
    box.Pop();
    // The two objects leave in different ways: the box is switched off in the very frame its pop
    // starts, and the can is destroyed 0.1 seconds into its throw. The last wait gives whatever
    // they had under way time to run on without them.
    box.object.SetActive(false);
    Trashcan& can = First<Trashcan>();
    can.TrashThrowing();
    Wait(0.1f);
    Destroy(can.object);
    Wait(1.5f);
    EXPECT_EQ(LiveCount<Popcorn>(), 0);
}

}  // namespace
}  // namespace Systems
