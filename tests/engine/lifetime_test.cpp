// Hook order, and the promise that nothing ever runs on behalf of something destroyed.
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/object/clone.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Hooks, coroutines and event handlers all write here, and it outlives each test. Reading it
// directly leaves the text for the next test; TakeTrace empties it.
std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, "");
}

void RunFrame() {
    Frame::Run(Time::kFixedStep);
}

class Tracer : public Component {
    void Note(const char* hook) { trace += object.name + "." + hook + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// What a coroutine may take: what outlives its waits, and as a method, an Owner class.
static_assert(Detail::Signature<int, std::string, Ref<Component>>::kIsSafe);
static_assert(Detail::Signature<Component&, int>::kIsSafe);
// A coroutine keeps copies of its parameters, but a copied reference, pointer or view still leads
// to the caller's data, which may be gone after the first co_await. The leading Component& stands
// for the object a method is called on.
static_assert(!Detail::Signature<Component&, const std::string&>::kIsSafe);
static_assert(!Detail::Signature<Component&, Component*>::kIsSafe);
static_assert(!Detail::Signature<const char*>::kIsSafe);
static_assert(!Detail::Signature<std::string_view>::kIsSafe);

struct Worker : Component {
    int steps = 0;

    Routine Tick() {
        // The count goes up on resuming, not on starting, so steps equals the number of waits that
        // ended.
        for (;; ++steps) co_await NextFrame();
    }
    Routine TickNested() { co_await Tick(); }
    // Hiding does not cut the running code short: the first increment still happens. The routine
    // ends at its next wait, so the second one is not reached.
    Routine HideSelf() {
        object.SetActive(false);
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    Task<int> Answer(int milliseconds) {
        co_await Delay(milliseconds);
        trace += "answered ";
        co_return ++steps;
    }
    // A failure of the awaited task arrives as an exception and the method goes on. A cancellation
    // does not: the method is cancelled too and writes nothing.
    Task<> Await(Task<int> other) {
        try {
            steps = co_await other;
        } catch (const std::exception& error) {
            trace += error.what();
        }
        trace += "went on ";
    }
};

template <class T>
T& Make(const char* name = "o") {
    return Scenes::Current().AddChild(name).Add<T>();
}

// Build holds the hooks back until this function returns. The hidden child is inactive by then, so
// it gets no awake, and later no destroy either.
void ParentAndChildren(Object& parent) {
    parent.Add<Tracer>();
    parent.AddChild("b").Add<Tracer>();
    parent.AddChild("hidden").Add<Tracer>().object.SetActive(false);
}

struct Lifetimes : testing::Test {
    // A test that provokes a fault must take it from the log itself, or it fails here.
    void TearDown() override { EXPECT_THAT(Log::TakeFaults(), IsEmpty()); }
};

TEST_F(Lifetimes, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Object> a = Build(Scenes::Current(), "a", ParentAndChildren);
    // The whole tree is awake before any part of it is enabled, parents first.
    EXPECT_EQ(TakeTrace(), "a.awake b.awake a.enable b.enable ");
    EXPECT_EQ(FindComponents<Tracer>().size(), 2u);
    EXPECT_EQ(FindComponents<Tracer>(Hidden::Include).size(), 3u);
    RunFrame();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update ");
    a->SetActive(false);
    RunFrame();
    a->SetActive(true);
    // No update while hidden, and no second start when shown again.
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable ");
    Destroy(a);
    // Destroying the child as well, though its parent is already doomed, must not run its hooks
    // twice. Both live on, and update, until the frame ends.
    Destroy(a->Find("b"));
    EXPECT_TRUE(a);
    RunFrame();
    EXPECT_EQ(TakeTrace(), "a.update b.update a.disable b.disable a.destroy b.destroy ");
    Make<Worker>();  // Takes over a freed slot.
    EXPECT_FALSE(a);
    // The reference must not lead to the slot's new owner, so using it throws.
    EXPECT_THROW(a->SetActive(true), std::logic_error);
}

TEST_F(Lifetimes, HidingStopsRoutinesAndDestroyingStopsTasks) {
    Worker& worker = Make<Worker>();
    const Routine outer = worker.TickNested();
    Frame::RunFor(0.05f);
    // Stopping the outer routine also stops the Tick it awaits, so steps stays at 3 through the
    // next run.
    outer.Stop();
    Frame::RunFor(0.05f);
    EXPECT_EQ(worker.steps, 3);

    const Task<int> soon = worker.Answer(100);
    const Task<int> late = worker.Answer(500);
    worker.HideSelf();
    EXPECT_FALSE(worker.Tick().IsRunning());
    Frame::RunFor(0.1f);
    // Three from Tick, one from HideSelf before its wait, and one from Answer: tasks run on while
    // their object is hidden, unlike routines.
    EXPECT_EQ(soon.Result(), 5);
    Destroy(worker.object);
    Frame::RunFor(1);
    EXPECT_TRUE(late.IsCancelled());
    EXPECT_EQ(TakeTrace(), "answered ");
}

TEST_F(Lifetimes, AnAwaiterSharesTheFateOfWhatItAwaits) {
    Worker& waiter = Make<Worker>();
    Worker& doomed = Make<Worker>();
    const Task<> cancelled = waiter.Await(doomed.Answer(100));
    Destroy(doomed.object);
    Frame::RunFor(1);
    EXPECT_TRUE(cancelled.IsCancelled());

    const TaskSource<int> failing;
    waiter.Await(failing.GetTask());
    failing.Fail(Failure("offline "));
    // No frame has run since Fail, so the awaiter resumes within that call. The exact text also
    // shows that the cancelled Await wrote nothing.
    EXPECT_EQ(TakeTrace(), "offline went on ");

    const TaskSource<int> tooLate;
    waiter.Await(tooLate.GetTask());
    Destroy(waiter.object);
    RunFrame();
    // The result comes after its awaiter was destroyed, so nothing may resume.
    tooLate.Succeed(1);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Lifetimes, AnErrorNobodySeesIsAFault) {
    // Using an empty reference throws, and no one awaits this callback, so the error ends up in
    // the log.
    After(App(), 0, [] { Ref<Object>()->SetActive(true); });
    RunFrame();
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("reference")));
}

TEST_F(Lifetimes, HandlersMayChangeEverythingWhileAnEventIsRaised) {
    auto event = std::make_unique<Event<int>>();
    auto gone = std::make_unique<Owner>();
    Owner first, removed, last;
    // The outer raise calls first0, which drops two handlers, adds one and raises again. The inner
    // raise sees the new list: first1, last1, added. The event is then destroyed, yet the outer
    // raise still finishes with last0. It skips the dropped handlers and also the added one, which
    // was not there when it began.
    event->Subscribe(first, [&](int depth) {
        trace += fmt::format("first{} ", depth);
        if (depth > 0) return;
        gone.reset();
        event->Unsubscribe(removed);
        event->Subscribe(last, [] { trace += "added "; });
        (*event)(1);
        event.reset();
    });
    event->Subscribe(*gone, [] { trace += "gone "; });
    event->Subscribe(removed, [] { trace += "removed "; });
    event->Subscribe(last, [](int depth) { trace += fmt::format("last{} ", depth); });
    (*event)(0);
    EXPECT_EQ(trace, "first0 first1 last1 added last0 ");
}

TEST_F(Lifetimes, ASceneChangeEndsItsWorkAndSparesWhatPersists) {
    Scenes::Add({"Next", [](Object& scene) { scene.AddChild("new").Add<Tracer>(); }});
    Scenes::OnSceneLoaded.Subscribe(App(), [](const std::string& name) { trace += name + " "; });
    // Disabled beforehand, so the scene change gives it a destroy without another disable.
    Make<Tracer>("old").SetEnabled(false);
    Make<Worker>().Answer(500);
    const Ref<Worker> kept = Make<Worker>();
    Scenes::KeepAcrossScenes(kept->object);
    const Routine ticking = kept->Tick();

    const auto load = Scenes::LoadInBackground("Next");
    // Holds the loaded scene back: isLoaded turns true, but no hook of either scene runs until
    // this is set again.
    load->allowActivation = false;
    TakeTrace();
    Frame::RunFor(0.2f);
    EXPECT_TRUE(load->isLoaded);
    EXPECT_EQ(trace, "");
    load->allowActivation = true;
    RunFrame();
    // The old scene goes first, then the new one wakes, is announced by name, and gets its start
    // and first update, all in one frame.
    EXPECT_EQ(TakeTrace(), "old.destroy new.awake new.enable Next new.start new.update ");
    Frame::RunFor(1);
    EXPECT_THAT(trace, testing::Not(HasSubstr("answered")));
    EXPECT_TRUE(ticking.IsRunning());
}

struct Pointer : Component {
    Ref<Object> inside, outside;

    // Copies the references as they are, so both still point at the original's surroundings.
    // Relink then turns those to objects within the cloned tree towards their copies and leaves
    // the others alone.
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Pointer>(*this); }
    void Relink(const CloneMap& map) override { map.Relink(inside, outside); }
};

TEST_F(Lifetimes, ACloneRefersToItsOwnParts) {
    Pointer& original = Make<Pointer>();
    original.inside = original.object.AddChild("part");
    original.outside = Scenes::Current();
    Object& copy = Clone(original.object, original.object);
    EXPECT_EQ(copy.name, "o(Clone)");
    EXPECT_EQ(copy.Get<Pointer>()->inside->Parent(), &copy);
    EXPECT_TRUE(copy.Get<Pointer>()->outside == original.outside);
}

TEST(Place, FollowsAnchorsAndSurvivesReparenting) {
    Object& panel = Scenes::Current().AddChild("panel");
    Object& bar = panel.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-20, 50});
    // Asked for before the panel has its size, so a position remembered from here would spoil the
    // rectangle below.
    EXPECT_EQ(bar.Position(), Vec3(0));
    panel.SetSize({400, 600});
    // The bar spans the panel's top edge: 400 - 20 = 380 wide, so -190 to 190. Its pivot is its
    // own top, so it hangs 50 down from 300.
    const Rect expected{{-190, 250}, {190, 300}};
    EXPECT_EQ(bar.WorldRect(), expected);

    Object& other = Scenes::Current().AddChild("other");
    other.SetLocalPosition({64, -32, 0});
    other.SetLocalScale(2);
    // The new parent is shifted and twice as large, so the local place must be recalculated for
    // the bar to stay where it is.
    bar.SetParent(other);
    EXPECT_EQ(bar.WorldRect(), expected);
}

}  // namespace
}  // namespace Engine
