/*
 * Plays clips from rigs written inline as text and checks where their parts stand and which
 * notices arrive as simulated time passes. RigTest puts a rig on kToy into the scene and appends
 * what it reports to one list, so a single comparison checks both content and order. Frame::Run
 * makes one frame of the given length, while Frame::RunFor covers a stretch of time. The later
 * tests parse data of their own for skins, blending, an Animator on objects built elsewhere, and
 * the parser's complaints.
 */
#include "engine/animation/rig.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/statement.h"
#include "engine/object/clone.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/ui/image.h"
#include "support/empty_scene.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Track values are offsets from a part's resting place: body rests at y 10, so hop's 100 leaves it
// at 110. For the mirrored left, x counts the other way: 5 takes it from -20 to -25, while right
// goes from 20 to 25. The tests below depend on these numbers and times.
const RigData kToy = RigData::Parse(R"(
    size 100 100
    part body at 0 10
    part left on body at -20 0 mirrored; part right on body at 20 0
    part star hidden
    clip twinkle 0.2
        star show 0:1 0.2:0
    clip hop 1
        body y 0:0 1:100 linear
        left,right x 5
        use twinkle at 0.5
        event 0 first; event 1 last; event 0.25 vibration
    clip sway 0.4 loop
        body x 8 wave 0.4
        event 0.1 swing
)");

class RigTest : public testing::Test {
protected:
    RigTest() {
        rig.onEvent.Subscribe(App(), [this](const std::string& name) { heard.push_back(name); });
        rig.onComplete.Subscribe(App(),
                                 [this](const std::string& clip) { heard.push_back("complete " + clip); });
        rig.onEnd.Subscribe(App(), [this](const std::string& clip) { heard.push_back("end " + clip); });
    }

    // The rig goes with the test, so that no later one runs its handlers, which hear into this test.
    void TearDown() override { EmptyScene(); }

    Vec2 PlaceOf(const char* part) const { return host.Find(part)->LocalPosition(); }

    // Declared before rig, whose initializer adds the component to it.
    Object& host = Scenes::Current().AddChild("Toy");
    Rig& rig = host.Add<Rig>(kToy);
    std::vector<std::string> heard;
};

TEST_F(RigTest, PosesItsPartsAndPutsBackWhatTheNextClipLeavesAlone) {
    rig.Play("hop");
    // At 0.6 body has risen 60 above its 10, and twinkle, used from 0.5 to 0.7, is showing the
    // star.
    Frame::RunFor(0.6f);
    EXPECT_NEAR(PlaceOf("body").y, 70, 0.1f);
    EXPECT_EQ(PlaceOf("left").x, -25);
    EXPECT_EQ(PlaceOf("right").x, 25);
    EXPECT_TRUE(host.Find("star")->IsActive());

    rig.Play("sway");
    // A quarter of the 0.4 wave, where its sine peaks at the full 8.
    Frame::Run(0.1f);
    EXPECT_NEAR(PlaceOf("body").x, 8, 0.01f);
    EXPECT_EQ(PlaceOf("body").y, 10);
    EXPECT_FALSE(host.Find("star")->IsActive());

    host.SetSize({200, 300});
    EXPECT_EQ(host.Find("body")->WorldScale().x, 2);
}

TEST_F(RigTest, NoNoticeIsLostOrOutOfOrderInLongFrames) {
    rig.Play("hop");
    rig.Queue("sway", true);
    rig.timeScale = 8;
    // One frame of 0.24 at scale 8 is 1.92 seconds of clip: 1 for hop and 0.92 for sway. That
    // holds swings at 0.1, 0.5 and 0.9 and completions at 0.4 and 0.8, and Play then ends sway in
    // the middle of its third lap.
    Frame::Run(0.24f);
    rig.Play("twinkle");
    Frame::RunFor(1);
    EXPECT_THAT(
        heard, ElementsAre("first", "vibration", "last", "complete hop", "end hop", "swing", "complete sway",
                           "swing", "complete sway", "swing", "end sway", "complete twinkle", "end twinkle"));
    EXPECT_FALSE(rig.IsPlaying());
}

TEST_F(RigTest, AHandlerMayStartAnotherClipOrHideTheRig) {
    rig.onComplete.Subscribe(App(), [this] { rig.Play("hop"); });
    // The fixture subscribed first, so "vibration" is written down before this hides the host.
    // Hiding stops hop at 0.25, which is why "last" is not heard.
    rig.onEvent.Subscribe(App(), [this](const std::string& name) { host.SetActive(name != "vibration"); });
    rig.Play("twinkle");
    rig.timeScale = 10;
    Frame::Run(0.3f);
    Frame::RunFor(1);
    EXPECT_THAT(heard, ElementsAre("complete twinkle", "end twinkle", "first", "vibration"));
}

TEST_F(RigTest, AFrozenRigStandsStillWhileItsCopyMovesItsOwnParts) {
    rig.Play("hop");
    // Cloned in the middle of hop, the copy plays on by itself, but its notices do not reach the
    // handlers of the original. The event at 0 is not heard either, as Play leaves it to the next
    // frame.
    Object& copy = Clone(host, Scenes::Current());
    rig.frozen = true;
    Frame::RunFor(2);
    EXPECT_EQ(PlaceOf("body").y, 10);
    EXPECT_EQ(copy.Find("body")->LocalPosition().y, 110);
    EXPECT_TRUE(heard.empty());
}

TEST_F(RigTest, AnUnknownClipIsAFaultAndAnUnknownSkinIsNot) {
    rig.Play("hop");
    EXPECT_FALSE(rig.SetSkin("Gold"));
    rig.Play("nap");
    // Exactly one fault is expected, so this also proves that SetSkin logged none.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("nap")));
    EXPECT_EQ(rig.CurrentClip(), "hop");
}

TEST(Rig, ASkinOutlastsAClipThatSwitchesTheSprite) {
    static const RigData kFace = RigData::Parse(R"(
        part eye sprite rigs/nubo/eye
        skin Starry eye rigs/nubo/eye_star
        skin Plain
        clip wink 1; eye sprite 0.5:rigs/nubo/eye_shut
    )");
    Rig& rig = Scenes::Current().AddChild("Face").Add<Rig>(kFace);
    // A reference, so the checks below read the sprite as it is at that moment.
    const Sprite& eye = rig.object.Find("eye")->Get<Image>()->sprite;
    rig.Play("wink");
    Frame::RunFor(0.6f);
    // The clip passed its key at 0.5 and holds the sprite, so the new skin shows only once wink
    // starts over and is before that key again.
    EXPECT_TRUE(rig.SetSkin("Starry"));
    EXPECT_EQ(eye.Address(), "rigs/nubo/eye_shut");
    rig.Play("wink");
    EXPECT_EQ(eye.Address(), "rigs/nubo/eye_star");
    rig.SetSkin("Plain");
    EXPECT_EQ(eye.Address(), "rigs/nubo/eye");
}

TEST(Rig, BlendsIntoTheNextClipTheShortWayRound) {
    static const RigData kTumbler = RigData::Parse(R"(
        blend 0.2
        part body
        clip tumble 1; body turn 360; body y 100
        clip stand 1
    )");
    Rig& rig = Scenes::Current().AddChild("Tumbler").Add<Rig>(kTumbler);
    const Object& body = *rig.object.Find("body");
    rig.Play("tumble");
    EXPECT_EQ(body.LocalPosition().y, 100) << "the first clip has nothing to blend from";
    Frame::RunFor(0.5f);
    rig.Play("stand");
    // Half of the 0.2 blend: y is midway from 100 to 0. Blending the plain numbers 360 and 0 would
    // give 180 and turn body upside down, whereas the short way leaves it upright.
    Frame::Run(0.1f);
    EXPECT_NEAR(body.LocalPosition().y, 50, 0.1f);
    EXPECT_NEAR((body.LocalRotation() * kUp).y, 1, 0.001f);
}

TEST(Animator, FollowsTriggersAndFlagsOnATreeThatItDidNotMake) {
    static const RigData kChest = RigData::Parse(R"(
        bind Lid
        clip Shut 1
        clip Opening 0.5;   Lid z 0:0 0.5:2; Lid pitch 0:0 0.5:90
        clip Open 1 loop;   Lid z 2
        start Shut
        go Shut Opening when Knock !isLocked
        go Opening Open when end
        go any Shut when isLocked
    )");
    Object& chest = Build(Scenes::Current(), "Chest", [](Object& root) {
        // The Animator is added before Lid exists, so the name has to be bound later than this
        // call.
        root.Add<Animator>(kChest);
        root.AddChild("Box").AddChild("Lid").SetLocalPosition({1, 2, 3});
    });
    Animator& animator = *chest.Get<Animator>();
    const auto after = [&](float seconds) {
        Frame::RunFor(seconds);
        return animator.CurrentClip();
    };

    animator.SetBool("isLocked", true);
    animator.SetTrigger("Knock");
    // Two seconds outlast the 1 second clip. If the flag entered Shut again frame after frame, it
    // would still be playing.
    EXPECT_EQ(after(2), "Shut");
    EXPECT_FALSE(animator.IsPlaying()) << "the flag restarts its state";
    animator.SetBool("isLocked", false);
    // No new Knock is set: the one from the locked time has waited for its transition.
    EXPECT_EQ(after(0.2f), "Opening");
    EXPECT_EQ(after(0.5f), "Open");
    EXPECT_EQ(chest.Find("Lid")->LocalPosition(), Vec3(1, 2, 5));

    // Going off and on returns to the start state and puts Lid back from z 5 to its own 3.
    chest.SetActive(false);
    chest.SetActive(true);
    EXPECT_EQ(after(1), "Shut");
    EXPECT_EQ(chest.Find("Lid")->LocalPosition(), Vec3(1, 2, 3));
}

TEST(RigData, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tail y 1", "no part 'tail'"},         {"body height 1", "'height'"},
        {"body y 0.5:1 0.2:0", "back in time"}, {"body y 2:1", "after the clip's end"},
        {"body y 0:1 in_jelly", "no number"},   {"event 3 late", "outside"},
        {"go a b when end", "no clip 'b'"},     {"clip b 1 twice", "unexpected"}};
    for (const auto& [line, complaint] : cases) {
        try {
            // The tested line comes third, with clip a still open, so times are held against its 1
            // second.
            RigData::Parse(std::string("part body  # The only one.\nclip a 1\n") + line);
            ADD_FAILURE() << line;
        } catch (const StatementError& error) {
            EXPECT_EQ(error.line, 3) << line;
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
    }
}

}  // namespace
