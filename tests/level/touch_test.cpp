// The heap in the hand: picking, dragging and flicking through real pointer events.
#include "drive/auto_player.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/object/screen.h"
#include "level/arena/arena_layout.h"
#include "level/hole/hexagon_manager.h"
#include "level/input/movement_manager.h"
#include "level/level_fixture.h"

namespace Systems {
namespace {

using Touch = LevelPlayTest;

// The height check is open at both ends, so a toy level with the floor or 6 units up fails just as
// one outside the walls does. It looks only at toys that are in the list, so a test that must lose
// none checks the count as well.
void ExpectAllInTheTray() {
    for (const auto& item : CollectableObject::CollectableObjects) {
        const Vec3 at = item->object.Position();
        EXPECT_TRUE(TrayInside().Contains({at.x, at.z}) && at.y > 0 && at.y < 6)
            << item->object.name << " at " << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST_F(Touch, ACrowdedHeapIsStillInThreeSecondsAndEveryTapSendsWhatItHits) {
    Enter(Heap(0, 11, 20));
    EXPECT_TRUE(Physics::IsEverythingAsleep());
    ExpectAllInTheTray();

    RandomSource random(5);
    // The counter moves only after a full tap. A pixel with no toy, or with a moving one, costs
    // one frame and a new random pixel, so exactly 100 real taps are made.
    for (int taps = 0; taps < 100;) {
        const Vec2 pixel{random.Range(15.0f, 525.0f), random.Range(210.0f, 740.0f)};
        const Ref<CollectableObject> item = Drive::ItemAt(pixel);
        // A toy still rolling after the last tap could leave the pixel before the press lands, and
        // the check on this item would then be wrong.
        if (!item || glm::length(item->rb->velocity) > 0) {
            Step();
            continue;
        }
        // A click of any usual length, by a hand that is not quite steady.
        Input::PushPointerDown(pixel, 0);
        // The two waits together hold the press for 0.02 to 0.16 seconds, and the finger drifts at
        // most 3 pixels in between.
        Wait(random.Range(0.02f, 0.08f));
        Input::PushPointerMove(pixel + random.InsideUnitCircle() * 3.0f, 0);
        Wait(random.Range(0.0f, 0.08f));
        Input::PushPointerUp(Input::PointerPosition(), 0);
        Step();
        EXPECT_TRUE(item->isDetected) << "tap " << taps;
        ++taps;
        Wait(0.3f);
    }
    EXPECT_EQ(CollectableObjectManager::tapCount, 100);
}

// A tap takes the toy that is drawn under it, whether the heap is falling or at rest; one between toys takes
// none.
TEST_F(Touch, ATapTakesTheToyThatIsDrawnThere) {
    Load(Heap(0, 14, 11));
    UntilScene(kGameScene.name);
    // The waits add up: the first round looks at 0.5 seconds and the second at 5.5.
    for (const float seconds : {0.5f, 5.0f}) {
        Wait(seconds);
        const Json taps = Command("picking 2000");
        const int onToy = taps["onToy"].AsInt();
        EXPECT_GT(onToy, 1000) << "the heap covers most of its own extent";
        // With 1500 of the 2000 taps on a toy, at least 1485 must pick the right one, and of the
        // other 500 at most 5 may pick anything.
        EXPECT_GE(taps["picked"].AsInt(), onToy * 0.99) << "after " << seconds << " s";
        EXPECT_LE(taps["emptyPicked"].AsInt(), (2000 - onToy) / 100) << "after " << seconds << " s";
    }
}

TEST_F(Touch, NothingLeavesTheTrayHoweverWildTheDrag) {
    Enter(Heap(0, 10, 15));
    RandomSource random(3);
    for (int drag = 0; drag < 12; ++drag) {
        Input::PushPointerDown({random.Range(40.0f, 500.0f), random.Range(240.0f, 700.0f)}, 0);
        for (int jerk = 0; jerk < 12; ++jerk) {
            Wait(random.Range(0.02f, 0.1f));
            // The targets lie far beyond the area where the press starts, on all four sides, so
            // the held toy is pulled hard against each wall.
            Input::PushPointerMove({random.Range(-2000.0f, 2500.0f), random.Range(-2000.0f, 3000.0f)}, 0);
        }
        Input::PushPointerUp(Input::PointerPosition(), 0);
        Step();
    }
    Wait(4);
    // The count comes before the positions, because a toy missing from the list would escape the
    // tray check. 10 times 15 makes 150.
    EXPECT_EQ(CollectableObject::CollectableObjects.size(), 150u);
    EXPECT_TRUE(Physics::IsEverythingAsleep());
    ExpectAllInTheTray();
}

TEST_F(Touch, TellsAFlickAndADragIntoTheHoleFromADrop) {
    Enter(Heap(1, 0, 8));
    const Vec2 hole = PixelOf(HexagonManager::Instance()->object);
    const Vec2 top(270, 280);
    // Carries a toy to the top of the tray, and from there as given. Tells whether the hole took it.
    const auto isTaken = [&](Vec2 to, float seconds, float holdAfter) {
        // The toy is looked up afresh on each call, since the last one may be gone. The first open
        // card counts down as its toys are taken.
        const int before = Drive::OpenCards().at(0)->objectCount;
        Input::PushPointerDown(Drive::PixelShowing(*this, *Item(Toy(0))).value(), 0);
        Step();
        Input::PushPointerMove(top, 0);
        Wait(0.8f);
        // The move is spread over whole frames and its last step lands exactly on the target.
        // Distance over time gives the speed: 200 pixels in 1 second is slow, while 30 by 160
        // pixels in 0.12 seconds is about 1360 a second.
        for (int frame = 1, frames = seconds * kFrameRate; frame <= frames; ++frame) {
            Input::PushPointerMove(Lerp(top, to, float(frame) / frames), 0);
            Step();
        }
        Wait(holdAfter);
        Input::PushPointerUp(to, 0);
        Wait(2.5f);
        ExpectAllInTheTray();
        // Exactly one less is asked for, so a toy that is counted twice gives false, just like one
        // that is not taken.
        return Drive::OpenCards().at(0)->objectCount == before - 1;
    };
    EXPECT_FALSE(isTaken(top + Vec2(0, 200), 1, 0)) << "too slow for a flick";
    // At 2200 pixels a second this is faster than the flick that succeeds below, so only its
    // direction can rule it out.
    EXPECT_FALSE(isTaken(top + Vec2(220, 0), 0.1f, 0)) << "sideways";
    EXPECT_FALSE(isTaken(hole + Vec2(190, 0), 1, 0.5f)) << "let go beside the hole";
    EXPECT_TRUE(isTaken(hole, 1.5f, 0.5f)) << "carried into the hole";
    // Carrying a toy in by hand scores it without counting as a flick.
    EXPECT_EQ(CollectableObjectManager::flickCount, 0);
    EXPECT_TRUE(isTaken(top + Vec2(30, 160), 0.12f, 0)) << "flicked";
    EXPECT_EQ(CollectableObjectManager::flickCount, 1);
    EXPECT_TRUE(isTaken(hole, 0.25f, 0)) << "flicked into the trigger, which must count once";
}

TEST_F(Touch, AHoldThatIsCutShortLeavesNothingBehind) {
    Enter(Heap(1, 0, 3));
    const Ref<CollectableObject> item = Item(Toy(0));
    const auto press = [&] {
        Input::PushPointerDown(Drive::PixelShowing(*this, *item).value(), 0);
        Wait(0.05f);
        ASSERT_EQ(MovementManager::Instance()->selectedCO, item);
    };
    press();
    // The pause arrives while the finger is still down. The toy must be let go with its own drag
    // restored, stay dropped for as long as the pause lasts, and be free again only once the game
    // runs.
    GameManager::UpdateGameState(GameState::Pause);
    Input::PushPointerUp(Input::PointerPosition(), 0);
    Wait(1);
    EXPECT_TRUE(item->CheckLayer(ObjectLayer::kDropped));
    EXPECT_EQ(item->rb->drag, item->defaultDrag);
    GameManager::UpdateGameState(GameState::Run);
    Wait(1);
    EXPECT_TRUE(item->CheckLayer(ObjectLayer::kFree));

    press();
    // Here the held toy itself vanishes. The release that follows has nothing to drop, and the
    // next tap must still take another toy and count one, not two.
    Destroy(item->object);
    Wait(0.5f);
    Input::PushPointerUp(Input::PointerPosition(), 0);
    Tap(Drive::PixelShowing(*this, *Item(Toy(0))).value());
    EXPECT_EQ(HexagonManager::detectedObjCount, 1);
}

TEST_F(Touch, TheAutomaticPlayerDigsOutBuriedGoalsEvenAfterTheWindowChangedShape) {
    Enter(Heap(6, 8, 15, {3, 3}), {.size = {450, 1000}});
    Screen::Resize({1200, 900});
    const double start = Time::Now();
    const Drive::PlayResult played = Drive::PlayLevel(*this);
    EXPECT_EQ(played.result, GameState::Win);
    // 90 is 6 times 15, the first and third numbers of the heap.
    EXPECT_GE(played.gestures, 90);
    // The player may not outpace a hand: 1.25 gestures a second and one extra, so 100 seconds
    // allow 126.
    EXPECT_LE(played.gestures, (Time::Now() - start) * 1.25 + 1);
}

// A finger is not a pixel: a touch in the hole of a ring takes the ring, and one on the floor further than a
// fingertip from every toy takes nothing.
TEST_F(Touch, ATouchInTheHoleOfARingTakesItAndOneFarFromEveryToyTakesNothing) {
    Enter({.level = 1, .time = 600, .objects = {{"lifebuoy", 6, Role::kValid}}});
    const auto held = [&](Vec2 pixel) {
        Input::PushPointerDown(pixel, 0);
        Step();
        // The selection is read while the finger is down, because the release ends it.
        const Ref<CollectableObject> taken = MovementManager::Instance()->selectedCO;
        Wait(1);  // Held too long for a tap, so the toy is dropped where it is.
        Input::PushPointerUp(pixel, 0);
        Wait(1);
        return taken;
    };
    std::vector<std::pair<Ref<CollectableObject>, Vec2>> holes;
    for (const auto& item : CollectableObject::CollectableObjects) {
        const Vec2 centre = PixelOf(item->object);
        // Nothing drawn at the ring's own centre means the camera looks through its hole to the
        // floor.
        if (!Drive::ItemAt(centre)) holes.emplace_back(item, centre);  // Not on its side, nor under another.
    }
    ASSERT_FALSE(holes.empty()) << "no ring lies with its hole to the camera";
    const auto [ring, centre] = holes.front();
    EXPECT_EQ(held(centre), ring) << "at " << centre.x << ", " << centre.y;

    // The point of the tray furthest from every toy.
    Vec2 farthest{0};
    float clearance = 0;
    // Each grid point is rated by its nearest toy, and the point with the highest rating wins. The
    // ring dropped above has had a second to settle, so it counts where it lies now.
    for (float x = 40; x < 500; x += 10) {
        for (float y = 240; y < 720; y += 10) {
            float nearest = 1e9f;
            for (const auto& item : CollectableObject::CollectableObjects) {
                nearest = std::min(nearest, glm::distance(Vec2(x, y), PixelOf(item->object)));
            }
            if (nearest > clearance) std::tie(farthest, clearance) = std::pair(Vec2(x, y), nearest);
        }
    }
    // Distances run to the centres of the toys, so 120 pixels must cover half a ring as well as
    // the fingertip.
    ASSERT_GT(clearance, 120) << "the heap leaves no floor bare";
    EXPECT_EQ(held(farthest), nullptr);
}

}  // namespace
}  // namespace Systems
