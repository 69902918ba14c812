/*
 * Works buttons, sliders, toggles and selection with a simulated finger and checks who answers.
 * Input is queued by the fixture's helpers and handled as frames run, and buttons write their
 * names into one string that TakeHeard empties. Most cases turn on what lies in front, since later
 * children cover earlier ones. Points are in canvas units with the origin at the centre, so a
 * button of 200 by 200 reaches 100 to either side.
 */
#include "engine/object/clone.h"
#include "engine/ui/screen_items.h"
#include "engine/ui/slider.h"
#include "engine/ui_fixture.h"

namespace Engine {
namespace {

using Controls = UiTest;

TEST_F(Controls, ClicksWithinOneSlowFrameKeepTheirDurationsAndKnowWhatTheyHit) {
    Button& button = AddButton(canvas, "buy", Place::Sized(200, 200));
    button.Wire(button.object, [](Object& object) { Destroy(object); });
    const Vec2 onButton = Screen::ToPixels(Vec2(0));
    const Vec2 onHeap = Screen::ToPixels(Vec2(0, 500));
    for (const auto& [pixel, time] : {std::pair{onButton, 1.0}, {onButton, 1.1}, {onHeap, 1.2}}) {
        Input::PushPointerDown(pixel, time);
        Input::PushPointerDown(onHeap, time + 0.01);  // A second finger.
        Input::PushPointerUp(pixel, time + 0.06);
    }
    // All three presses are handled in this one frame, so the time held has to come from their
    // stamps: 0.06, not 0.3. The second finger adds no events, hence 6 and not 9.
    Frame::Run(0.3f);

    EXPECT_EQ(TakeHeard(), "buy ") << "the second click met a button that was already closing";
    const auto events = Input::Events();
    ASSERT_EQ(events.size(), 6);
    EXPECT_TRUE(events[0].onUi && events[1].onUi);
    EXPECT_FALSE(events[4].onUi || events[5].onUi);
    EXPECT_NEAR(events[5].heldSeconds, 0.06f, 1e-5f);
}

TEST_F(Controls, ATapGoesToTheFrontmostControlThatTakesIt) {
    AddButton(canvas, "back", Place::Fill());
    Object& popup = canvas.AddChild("Popup", Place::Sized(400, 400));
    Button& front = AddButton(popup, "front", Place::Sized(800, 100));
    const auto tapped = [&](Vec2 point) {
        Tap(point);
        return TakeHeard();
    };
    // The strip reaches 400 to the right but its popup only 200, so x 300 is on the button and
    // outside its parent. The mask then cuts that part off.
    EXPECT_EQ(tapped({300, 0}), "front ");

    popup.Add<Mask>();
    EXPECT_EQ(tapped({300, 0}), "back ");

    auto& group = popup.Add<CanvasGroup>();
    // Not interactable still takes the tap and swallows it. Only with blocksTaps off does it fall
    // through to "back".
    group.interactable = false;
    EXPECT_EQ(tapped({0, 0}), "");
    group.blocksTaps = false;
    EXPECT_EQ(tapped({0, 0}), "back ");
    group.SetEnabled(false);

    canvas.AddChild("Blocker", Place::Fill()).Add<Blocker>();
    EXPECT_EQ(tapped({0, 0}), "");

    front.object.Add<Canvas>(2);
    EXPECT_EQ(tapped({300, 0}), "front ") << "lifted over the blocker and out of the mask";

    // Turned upright, the strip covers y 300 but no longer x 300, where the blocker takes the tap.
    front.object.SetAngle(90);
    EXPECT_EQ(tapped({300, 0}), "");
    EXPECT_EQ(tapped({0, 300}), "front ");

    popup.SetLocalScale(0);
    EXPECT_EQ(tapped({0, 0}), "");
}

TEST_F(Controls, APressThatIsSpoiledLetsTheButtonUpWithoutAClick) {
    Button& button = AddButton(canvas, "click", Place::Sized(200, 200));
    button.pressedChanged.Subscribe(canvas, [&](bool pressed) { heard += pressed ? "down " : "up "; });
    Object& blocker = canvas.AddChild("Blocker", Place::Fill()).Add<Blocker>().object;

    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"slid off",
         [] {
             Slide({0, 0}, {300, 0}, 0.1f);
         }},
        {"focus lost", Input::CancelPointer},
        {"covered", [&] { blocker.SetActive(true); }},
        {"hidden", [&] { button.object.SetActive(false); }},
        {"switched off", [&] { button.SetInteractable(false); }},
    };
    for (const auto& [name, spoil] : spoilers) {
        blocker.SetActive(false);
        button.object.SetActive(true);
        Press({0, 0});
        spoil();
        Lift();
        EXPECT_EQ(TakeHeard(), "down up ") << name;
    }

    button.SetInteractable(true);
    // At scale 0.9 the edge moves from 100 to 90, so a finger at 95 is outside when it lifts.
    Press({95, 0});
    button.object.SetLocalScale(0.9f);
    Lift();
    EXPECT_EQ(TakeHeard(), "down up click ") << "sinking away from under the finger spoils nothing";
}

struct Panel : Component, SelectionHandler {
    int closed = 0;
    Event<> deselected;

    void Close() { ++closed; }
    void OnDeselect() override { deselected(); }
    // Copies the whole component, so a clone starts with the count of closings so far.
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Panel>(*this); }
};

TEST_F(Controls, WiredListenersOutliveClearingAndFollowAClone) {
    auto& panel = canvas.AddChild("Panel").Add<Panel>();
    Button& button = AddButton(panel.object, "code", Place::Sized(200, 200));
    button.Wire(panel, &Panel::Close);
    button.onClick.Clear();
    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), "");

    Object& copy = Clone(panel.object, canvas);
    Tap({0, 0});
    EXPECT_EQ(panel.closed, 1);
    // The copy took over a count of 1 and lies in front, so the second tap raises its own count to
    // 2 and leaves the original at 1.
    EXPECT_EQ(copy.Get<Panel>()->closed, 2);
}

TEST_F(Controls, AnyPressDeselectsOnceAndBeforeItsClick) {
    auto& panel = canvas.AddChild("Panel").Add<Panel>();
    panel.deselected.Subscribe(canvas, [&] { heard += "deselect "; });
    AddButton(panel.object, "claim", Place::Sized(200, 200));

    Selection::Select(panel.object);
    // The button is inside the selected panel, and pressing it deselects the panel all the same.
    // The second tap finds nothing selected.
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), "deselect claim claim ");

    // The panel hides itself and hands the selection on, as a chest does to its rewards.
    Object& next = canvas.AddChild("Next");
    panel.deselected.Subscribe(canvas, [&] {
        panel.object.SetActive(false);
        Selection::Select(next);
    });
    Selection::Select(panel.object);
    Tap({0, 700});
    EXPECT_EQ(TakeHeard(), "deselect ");
    // The press that deselected the panel must not go on to clear what the handler has just
    // selected.
    EXPECT_EQ(Selection::Current(), &next);
}

TEST_F(Controls, ASliderFollowsTheFingerAndAToggleItsClicks) {
    auto& slider = canvas.AddChild("Slider", Place::Sized(400, 100)).Add<Slider>(10, 20);
    slider.handle = slider.object.AddChild("Handle", Place::Sized(50, 50));
    // The finger ends 250 above the slider's edge and is still followed. Its x of 100 is 300 of
    // the 400 units along, or 0.75, which gives 10 + 7.5.
    Drag({-150, 0}, {100, 300}, 0.1f);
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    EXPECT_FLOAT_EQ(slider.handle->Position().x, 100);

    auto& toggle = canvas.AddChild("Toggle", Place::Sized(100, 100)).Add<Toggle>(true);
    toggle.onMark = toggle.object.AddChild("Tick");
    Tap({0, 0});
    EXPECT_FALSE(toggle.IsOn() || toggle.onMark->IsActive());
}

TEST_F(Controls, ScreenItemsAreTappableExactlyWhenATapIsAnswered) {
    AddButton(canvas, "covered", Place::Sized(200, 200));
    AddButton(canvas, "dimmer", Place::Fill());
    Object& popup = canvas.AddChild("popup", Place::Sized(900, 1400)).Add<Blocker>().object;
    AddButton(popup, "play", Place::Bottom({0, 100}, {300, 100}));
    AddButton(popup, "off", Place::Top({0, -100}, {300, 100})).SetInteractable(false);
    AddButton(popup, "hidden", Place::Sized(100, 100)).object.SetActive(false);
    AddButton(popup, "outside", Place::Centre({2000, 0}, {100, 100}));

    std::string listed;
    // The popup covers the middle of the dimmer, so its tapPixel has to lie in the margin left
    // around the popup. Hidden items and those off the screen are not listed, while "off" is
    // listed as not tappable.
    for (const ScreenItem& item : ListScreenItems()) {
        listed += item.object->name + (item.tappable ? "+ " : " ");
        if (item.tappable) Tap(Screen::ToCanvas(item.tapPixel));
    }
    EXPECT_EQ(listed, "covered dimmer+ popup play+ off ");
    EXPECT_EQ(TakeHeard(), "dimmer play ");
}

}  // namespace
}  // namespace Engine
