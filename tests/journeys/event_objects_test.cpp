// Each event object in the level where it first appears: Nubo explains it, the player uses it by pointer, and
// the fair automatic player wins the level.
#include "boosters/event_objects_fixture.h"
#include "boosters/events/boxes.h"
#include "boosters/events/cannon.h"
#include "boosters/events/color_bomb.h"
#include "boosters/events/popcorn.h"
#include "boosters/events/toy_mice.h"
#include "boosters/events/trashcan.h"
#include "boosters/events/treasure_chest.h"
#include "boosters/events/virus.h"
#include "drive/auto_player.h"

namespace Systems {
namespace {

// Declared ahead because the types need each other: Use takes a Debut, Kind holds a Use, and Debut
// has Kind as its test parameter.
class Debut;
using Use = void (*)(Debut&);

// The flag is the field of the record that is set to true before the level starts and has to be
// false once the object was explained. The title is the text waited for on the screen.
struct Kind {
    int level;
    const char* flag;
    const char* title;
    Use use;
};

// The using declarations make the fixture's helpers public here, since the gestures below are free
// functions and lambdas outside the class.
class Debut : public EventObjectTest, public testing::WithParamInterface<Kind> {
public:
    using EventObjectTest::Carry, EventObjectTest::First, EventObjectTest::Showing, EventObjectTest::Throw,
        EventObjectTest::WallBeside;

    // For objects that are destroyed when used: the reference turns false once its object is gone,
    // which ends the wait.
    template <class Object>
    void TapAway() {
        Ref<Object> used = &First<Object>();
        Tap(Showing(used->object));
        Until([&] { return !used; }, "the hole to take it");
    }
    // For objects that may be either destroyed or only switched off. Whether the reference still
    // holds is tested first, because a destroyed object cannot be asked if it is active.
    template <class Object>
    void GoneBy(std::function<void(Object&)> gesture) {
        Ref<Object> used = &First<Object>();
        gesture(*used);
        Until([&] { return !used || !used->object.IsActive(); }, "it to be used");
    }
};

void BreakCrate(Debut& test) {
    test.GoneBy<CrateBox>(
        [&](CrateBox& crate) { test.Throw(test.Showing(crate.object), Debut::WallBeside(crate.object)); });
}

void OpenChest(Debut& test) {
    // The chest is what must disappear, but the key is what the pointer carries, so the gesture
    // leaves its argument unused and drops the key on the position read here.
    const Vec3 chest = Debut::First<TreasureChest>().object.Position();
    test.GoneBy<TreasureChest>([&](TreasureChest&) {
        test.Carry(test.Showing(Debut::First<TreasureChestKey>().object), Drive::PixelOf(chest));
    });
}

void TapCannon(Debut& test) {
    Cannon& cannon = Debut::First<Cannon>();
    test.Tap(test.Showing(cannon.object));
    test.Wait(3);
    // Unlike the other objects, the cannon has to be there after its use, so neither TapAway nor
    // GoneBy would fit.
    EXPECT_TRUE(cannon.object.IsActive());
}

void TapPopcorn(Debut& test) {
    // The level may begin with no popcorn at all, so one has to appear before there is anything to
    // tap.
    test.Until([] { return !FindComponents<Popcorn>().empty(); }, "the first pop", 20);
    test.Wait(1.5f);
    test.TapAway<Popcorn>();
}

// The level and the flag in a row belong together: the title is shown only if that level
// introduces the object. Lambdas here must capture nothing, or they would not convert to the plain
// function pointer Use.
const Kind kKinds[] = {
    {20, "showCrateBoxTutorial", "Crate", BreakCrate},
    {22, "showLuckyBoxTutorial", "Lucky Box", [](Debut& test) { test.TapAway<LuckyBox>(); }},
    {24, "showTrashcanTutorial", "Trash Can", [](Debut& test) { test.TapAway<Trashcan>(); }},
    {27, "showCannonTutorial", "Cannon", TapCannon},
    {30, "showTreasureChestTutorial", "Treasure Chest", OpenChest},
    {33, "showColorBombTutorial", "Colour Bomb", [](Debut& test) { test.TapAway<ColorBomb>(); }},
    {35, "showToyMiceTutorial", "Toy Mice", [](Debut& test) { test.TapAway<ToyMice>(); }},
    {39, "showPopcornTutorial", "Popcorn", TapPopcorn},
    {42, "showVirusTutorial", "Virus", [](Debut& test) { test.TapAway<Virus>(); }},
};

std::string Named(const testing::TestParamInfo<Kind>& info) {
    std::string name = info.param.title;
    // Test names may not contain spaces, so "Lucky Box" becomes "LuckyBox". Titles must still
    // differ without them.
    std::erase(name, ' ');
    return name;
}

TEST_P(Debut, IsExplainedAndUsedByPointer) {
    // The doubled braces print as one, so the first row gives {"showCrateBoxTutorial": true}.
    Start({.record = fmt::format(R"({{"{}": true}})", GetParam().flag), .level = GetParam().level});
    UntilText(GetParam().title);
    Wait(2);
    GetParam().use(*this);
    Wait(1);
    EXPECT_EQ(GameManager::state, GameState::Run);
    Json record = Command("record")["record"];
    EXPECT_FALSE(record[GetParam().flag].AsBool());
}

TEST_P(Debut, IsWonByTheFairPlayer) {
    Start({.record = fmt::format(R"({{"{}": true}})", GetParam().flag), .level = GetParam().level});
    EXPECT_EQ(Drive::PlayLevel(*this).result, GameState::Win);
}

INSTANTIATE_TEST_SUITE_P(EventObjects, Debut, testing::ValuesIn(kKinds), Named);

}  // namespace
}  // namespace Systems

namespace Systems {
namespace {

// Every kind at once, each caught in the middle of what it does, and the level left by pointer.
class LeftMidway : public EventObjectTest, public testing::WithParamInterface<float> {
protected:
    void SetEverythingGoing() {
        // These are started by direct calls, which saves waiting for each to act by itself. Only
        // the key is moved by pointer, so the level must hold every kind that is named here.
        First<Trashcan>().TrashThrowing();
        First<PopcornBox>().Pop();
        for (const auto& mouse : All<ToyMice>()) mouse->DivideMice();
        for (const auto& virus : All<Virus>()) virus->Divide();
        First<CrateBox>().Fragmantation();
        Carry(Showing(First<TreasureChestKey>().object),
              Drive::PixelOf(First<TreasureChest>().object.Position()), 0.2f);
    }
};

TEST_P(LeftMidway, LeavesNothingBehind) {
    const LevelInfo level = With(Heap(2, 2, 3), {{"cratebox", 1},
                                                 {"luckybox", 1},
                                                 {"trashcan", 1},
                                                 {"canonbig", 1},
                                                 {"treasurechestbig", 1},
                                                 {"colorbombgreen", 2},
                                                 {"toymice", 2},
                                                 {"popcornbox", 1},
                                                 {"virus", 2}});
    Enter(level, {.record = R"({"showToyMiceTutorial": true, "showColorBombTutorial": true})"});
    // One whole period of the colour bombs and 3.5 seconds more, so that their timer has come
    // round before the rest is set going.
    Wait(ColorBombManager::FREQUENTLY_TIME + 3.5f);
    SetEverythingGoing();
    Wait(GetParam());
    Press({"pause", "Home", "Quit", "Quit", "close"});
    UntilScene("Menu");
    // This constant is in milliseconds, hence the division. Waiting past a whole period gives a
    // timer that outlived the level the time to create something, and the check below counts
    // hidden objects too.
    Wait(ToyMiceManager::FREQUENTLY_TIME / 1000.0f + 2);
    EXPECT_TRUE(FindComponents<BaseInGameEventObject>(Hidden::Include).empty());
}

// Seconds between setting everything going and leaving. Each value is a test of its own, and 0
// leaves with no added wait.
INSTANTIATE_TEST_SUITE_P(EventObjects, LeftMidway, testing::Values(0.0f, 0.25f, 0.5f, 1.5f));

}  // namespace
}  // namespace Systems
