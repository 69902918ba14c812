/*
 * Drives the Kit's widgets with simulated input and hand-run frames, then checks what they show
 * and report. The interactive tests build their pieces under the fixture's canvas, push pointer,
 * text or key events, and run a frame before they look at the outcome. Callbacks append to one
 * shared list, so a single comparison proves which events fired, how often and in what order. The
 * palette test stands apart: it compares constants with shipped data.
 */
#include "kit/kit.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/content/catalogue.h"
#include "engine/input/input.h"
#include "engine/object/clone.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "engine/text/paragraph.h"
#include "platform/device/device.h"

namespace Kit {
namespace {

using testing::ElementsAre;

class KitTest : public testing::Test {
protected:
    // A fault left in the log fails the test even if all its own expectations held.
    void TearDown() override { EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty()); }

    static void Step() { Frame::Run(1 / 60.0f); }

    // Press and release are both queued before the one frame runs, so a tap has to register even
    // when it begins and ends within a single frame.
    static void TapAt(Vec2 canvasPoint) {
        Input::PushPointerDown(Screen::ToPixels(canvasPoint), Time::Now());
        Input::PushPointerUp(Screen::ToPixels(canvasPoint), Time::Now());
        Step();
    }
    // Aims at a place, not at the widget itself: whatever lies on top at the target's centre gets
    // the tap.
    static void Tap(const Component& target) { TapAt(target.object.WorldRect().Centre()); }

    Object& canvas = Instantiate({"Canvas", [](Object& root) { root.Add<Canvas>(); }});
    std::vector<std::string> heard;
};

TEST_F(KitTest, PalettesAreThoseThatTheFramesAreBakedIn) {
    const Json baked = Json::Parse(Catalogue::Read("ui/palettes"));
    for (const Palette& palette : kPalettes) {
        // Drops the leading sign and reads the rest as base 16, so "#ff8000" becomes 0xff8000.
        const auto shade = [&](const char* name) {
            return Color::Hex(
                std::stoul(baked[std::string(palette.name)][name].AsString().substr(1), nullptr, 16));
        };
        EXPECT_THAT((std::array{shade("top"), shade("bottom"), shade("edge")}),
                    ElementsAre(palette.top, palette.bottom, palette.edge))
            << palette.name;
    }
}

TEST_F(KitTest, APopupKeepsTapsFromWhatLiesBehindAndAnswersItsOwn) {
    PushButton& behind = TextButton(canvas, Place::Top({0, -100}, kButtonSize), "Behind");
    const PopupParts popup = Popup(canvas.AddChild("Popup"), {.title = "Hello"});
    PushButton& main = popup.MainButton("Go");
    behind.onClick.Subscribe(canvas, [&] { heard.push_back("behind"); });
    main.onClick.Subscribe(canvas, [&] { heard.push_back("main"); });
    OnAnyClick.Subscribe(canvas, [&] { heard.push_back("click"); });

    // The popup covers this button, so the tap must leave no trace in the list, not even the
    // "click" that a working button announces.
    Tap(behind);
    Tap(main);
    main.SetInteractable(false);
    Tap(main);
    // Three taps leave one pair: the general click is heard before the button's own, although it
    // was subscribed last, and the disabled button adds neither.
    EXPECT_THAT(heard, ElementsAre("click", "main"));
    EXPECT_EQ(main.face->Get<CanvasGroup>()->grey, 1);
}

TEST_F(KitTest, ACopiedButtonSinksAndChangesColourByItself) {
    PushButton& original = TextButton(canvas, Place::Centre({0, 0}, kButtonSize), "Go");
    // The clone has to point at its own frame, label and face. If it kept the original's, the new
    // palette and the sinking would show on the wrong button.
    PushButton& copy = *Clone(original.object, canvas).Get<PushButton>();
    copy.SetPalette(kRed);
    EXPECT_EQ(copy.frame->sprite, Skin("button", kRed));
    EXPECT_EQ(copy.label->GetStyle(), Outlined(kRed));
    EXPECT_EQ(original.label->GetStyle(), Outlined(kGreen));

    // Both buttons lie on the same spot, and the copy, added later, takes the tap.
    Tap(copy);
    EXPECT_LT(copy.face->LocalScale().x, 1);
    EXPECT_EQ(original.face->LocalScale().x, 1);
    // Half a second is enough for the face to spring back to its full size.
    Frame::RunFor(0.5f);
    EXPECT_EQ(copy.face->LocalScale().x, 1);
}

TEST_F(KitTest, APriceStaysOnItsButtonHoweverLongItGrows) {
    PushButton& button = PriceButton(canvas, Place::Centre({0, 0}, kButtonSize), "Play On", "9", "ui/star");
    Step();
    // Sizes come from the layout, so a frame has to run before the width is read, and another
    // after the number changes.
    const float shortWidth = button.label->object.Size().x;
    button.label->SetNumber(900000000000);
    Step();
    // The label must really grow, or the two bounds below would prove nothing: its right end stays
    // inside the button and its left end clear of the icon.
    EXPECT_GT(button.label->object.Size().x, shortWidth);
    EXPECT_LT(button.label->object.WorldRect().max.x, button.object.WorldRect().max.x);
    EXPECT_GT(button.label->object.WorldRect().min.x, button.icon->object.WorldRect().max.x);
}

TEST_F(KitTest, APieceThatIsSizedOnlyLaterIsStillReadable) {
    // The pieces get an empty place and receive their size from the grid in the next layout, so
    // text fitted at creation would be fitted to nothing.
    Object& grid = GridOf(canvas, Place::Fill(), kSmallButtonSize);
    TextButton(grid, {}, "Go");
    IconButton(grid, {}, Glyph("play"), "Go");
    Counter(grid, {}, "ui/star");
    Step();
    for (Text* text : grid.GetAllInChildren<Text>()) EXPECT_GT(text->Arranged().size, 30);
}

TEST_F(KitTest, AnInputBoxEditsByCharactersWithinItsLimit) {
    InputField& field = InputBox(canvas, Place::Sized(700, 110), "Name", 8);
    Tap(field);
    Input::PushText("añ日");
    // The caret starts after 日. Left and Backspace remove ñ, Home and Delete remove a, and the
    // Backspace at the start and the Delete at the end do nothing, which leaves "日" with the caret
    // behind it.
    for (Key key :
         {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete}) {
        Input::PushKey(key);
    }
    // The pasted line break turns into one space, and the limit of 8 counts characters, not bytes:
    // 日, the four of <br>, a space, é and a space. The tag stays plain text, and the caption
    // leaves out the trailing space that the field keeps.
    Platform::Device::SetClipboard("<br>\r\né and more");
    Input::PushKey(Key::V, true);
    Step();
    EXPECT_EQ(field.GetText(), "日<br> é ");
    EXPECT_EQ(field.label->Caption(), "日<br> é");
    EXPECT_FALSE(field.placeholder->object.IsActive());

    // A tap near the left end puts the caret before 日, so Delete removes that and leaves seven
    // characters, hence seven bullets.
    TapAt({-340, 0});
    Input::PushKey(Key::Delete);
    Step();
    field.SetPassword(true);
    EXPECT_EQ(field.GetText(), "<br> é ");
    EXPECT_EQ(field.label->Caption(), "•••••••");
}

// A phone's keyboard in the page edits a copy of the field: it sends the whole text, and reads back what the
// field kept of it.
TEST_F(KitTest, AKeyboardWithItsOwnCopyReplacesTheTextAndReadsBackWhatTheFieldKept) {
    InputField& field = InputBox(canvas, Place::Sized(700, 110), "Name", 8);
    field.onValueChanged.Subscribe(canvas, [&](const std::string& text) { heard.push_back(text); });
    Tap(field);
    EXPECT_EQ(Input::Typed(), (Input::TypedText{"", 0}));
    Input::PushText("xy");
    // The edit replaces "xy" instead of adding to it and is cut to 8 characters, the fox counting
    // as one. The caret at 4 stands behind "Mira", so the later Backspace takes the "a" and moves
    // it to 3.
    Input::PushEdit("Mira 🦊 and more", 4);
    Step();
    EXPECT_EQ(field.GetText(), "Mira 🦊 a");
    EXPECT_EQ(Input::Typed(), (Input::TypedText{"Mira 🦊 a", 4}));
    Input::PushKey(Key::Backspace);
    Step();
    EXPECT_EQ(Input::Typed(), (Input::TypedText{"Mir 🦊 a", 3}));

    field.SetPassword(true);
    EXPECT_TRUE(Input::Typed().password);
    Input::PushKey(Key::Enter);
    Step();
    EXPECT_EQ(Input::Typed(), Input::TypedText{});
    // "xy" is reported although the edit follows in the same frame, while the password switch and
    // Enter change no text and report nothing.
    EXPECT_THAT(heard, ElementsAre("xy", "Mira 🦊 a", "Mir 🦊 a"));
}

TEST_F(KitTest, EditingEndsOnceOnEnterOrBeforeTheClickThatTookTheFocus) {
    InputField& field = InputBox(canvas, Place::Sized(700, 110), "Name", 20);
    PushButton& save = TextButton(canvas, Place::Bottom({0, 200}, kButtonSize), "Save");
    field.onEndEdit.Subscribe(canvas, [&](const std::string& text) { heard.push_back(text); });
    save.onClick.Subscribe(canvas, [&] { heard.push_back("save"); });

    Tap(field);
    Input::PushText("Mo");
    Input::PushKey(Key::Enter);
    // Enter has ended the editing, so this text reaches no field, and the next round carries on
    // from "Mo" to "Moor".
    Input::PushText("lost");
    Tap(field);
    Input::PushText("or");
    Tap(save);
    Tap(field);
    EXPECT_TRUE(Input::IsTyping());
    // Hiding the field stops the typing without announcing an end, so the last tap adds only a
    // second "save".
    field.object.SetActive(false);
    Tap(save);
    EXPECT_THAT(heard, ElementsAre("Mo", "Moor", "save", "save"));
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace Kit
