/*
 * Builds switches, tab rows and input boxes out of plain groups, then hangs the working component
 * on the outer one. A switch holds two complete pictures, and its Toggle is handed both. A tab bar
 * keeps its buttons in caption order, so a tab's index ties the tap, the colours and the event
 * together.
 */
#include "kit/choices.h"

#include "platform/device/device.h"

namespace Kit {
namespace {

constexpr float kTallestSingleLine = 150;

// One position of a switch: the word on one side and the knob on the other.
Object& SwitchState(Object& track, bool on) {
    const float height = HeightOf(track, 104);
    const float knob = height * 1.12f;
    Object& state = Group(track, Place::Fill(), on ? "On" : "Off");
    if (on) Shape(state, Place::Fill({6, 6, 6, 10}), Skin("bar_fill", kGreen));
    // The word keeps clear of the knob's side. At height 104 the knob is about 116 wide, which
    // leaves an inset of about 110 there and 20 at the other end.
    const Insets room = on ? Insets{20, 0, knob - 6, 6} : Insets{knob - 6, 0, 20, 6};
    Label(state, Place::Fill(room), on ? "ON" : "OFF", height * 0.4f, on ? Outlined(kGreen) : kOnDark)
        .SingleLine();
    // The flag doubles as the anchor: true is 1, the right edge, and false is 0, the left.
    Shape(state, Place::At({on, 0.5f}, {(on ? -0.46f : 0.46f) * height, -2}, Vec2(knob)),
          Skin("round", on ? kPaper : kGrey));
    return state;
}

}  // namespace

Toggle& Switch(Parent parent, Place place, bool on) {
    Object& track = Group(parent, place, "Switch");
    track.Add<Image>("ui/track");
    Toggle& toggle = track.Add<Toggle>(on);
    toggle.onMark = SwitchState(track, true);
    toggle.offMark = SwitchState(track, false);
    toggle.SetOnSilently(on);
    toggle.Wire(toggle, [] { OnAnyClick(); });
    return toggle;
}

void TabBar::Select(int index) {
    _selected = index;
    // Repaints the whole row, so no earlier choice has to be undone. An index outside the row
    // leaves every tab navy.
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetPalette(i == index ? kGold : kNavy);
}

TabBar& Tabs(Parent parent, Place place, const std::vector<std::string>& captions) {
    Image& well = Well(parent, place, kShade);
    well.object.name = "Tabs";
    TabBar& bar = well.object.Add<TabBar>();
    Object& row = Group(well, Place::Fill({6, 10, 6, 2}));
    // With four captions the share is 0.25, and tab 2 spans 0.5 to 0.75 of the row.
    const float share = 1.0f / captions.size();
    for (int i = 0; i < std::ssize(captions); ++i) {
        const Place slot = Place::Between({i * share, 0}, {(i + 1) * share, 1}, {3, 0, 3, 0});
        bar.tabs.push_back(TextButton(row, slot, captions[i], kNavy));
        bar.tabs[i]->Wire(bar, [i](TabBar& tapped) {
            // Selecting comes first, so a handler of onSelected already reads the new index from
            // Selected(). Tapping the lit tab raises the event again.
            tapped.Select(i);
            tapped.onSelected(i);
        });
    }
    bar.Select(0);
    return bar;
}

InputField& InputBox(Parent parent, Place place, std::string placeholder, size_t characterLimit) {
    Object& box = Group(parent, place, "Input");
    box.Add<Image>("ui/field");
    const bool tall = box.Size().y > kTallestSingleLine;
    const auto vertical = tall ? TextVerticalAlign::Top : TextVerticalAlign::Middle;
    const Place inside = Place::Fill(tall ? Insets::All(32) : Insets{32, 18, 32, 14});
    // The hint and the typed text share one rectangle and alignment, so typing starts exactly
    // where the hint stood.
    Text& hint =
        Label(box, inside, std::move(placeholder), kBodySize, kFaintOnPaper).Align(TextAlign::Left, vertical);
    Text& typed = Body(box, inside, "").Align(TextAlign::Left, vertical);
    Object& caret = Group(typed, {}, "Caret");
    caret.Add<Image>(kBlue.bottom);

    InputField& field = box.Add<InputField>(typed, hint, caret);
    field.readClipboard = Platform::Device::Clipboard;
    return field.SetCharacterLimit(characterLimit);
}

}  // namespace Kit
