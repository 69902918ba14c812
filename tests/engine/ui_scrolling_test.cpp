/*
 * Plays touches, wheel turns and frames against scroll views, pages, a scrollbar and a list that
 * reuses its cells, then checks where things came to rest. The Scrolling tests nest a vertical
 * list in horizontal pages, so one drag has two possible takers. Taps and page changes are both
 * written to the fixture's heard text, in order, and TakeHeard hands that over for comparison.
 * Motion goes on only while frames run, so a test lets time pass before it reads a resting
 * position.
 */
#include "engine/ui/page_view.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui_fixture.h"

namespace Engine {
namespace {

// The menu in small: three pages, with a list of fifty buttons on the middle one.
class Scrolling : public UiTest {
protected:
    void SetUp() override {
        pages.AddPage("Left");
        list = pages.AddPage("Middle").AddChild("List", Place::Sized(800, 1000)).Add<ScrollView>();
        pages.AddPage("Right");
        Object& rows = list->LineUp({.stretch = true});
        // Fifty rows of 200 make the content 10000 high in a view of 1000, so the offset runs from
        // 0 at the top to 9000.
        for (int i = 0; i < 50; ++i) AddButton(rows, std::to_string(i), Place::Sized(0, 200));
        pages.onPageCentred.Subscribe(canvas,
                                      [this](int to, int from) { heard += fmt::format("{}>{} ", from, to); });
        Frame::Run(kFrame);
    }

    float Scrolled() const { return list->content->AnchoredPosition().y; }

    PageView& pages = canvas.AddChild("Pages", Place::Fill()).Add<PageView>(1);
    Ref<ScrollView> list;
};

TEST_F(Scrolling, ADragOnARowGoesToTheViewOfItsDirectionAndClicksNothing) {
    Drag({0, 0}, {5, 10}, 0.1f);
    EXPECT_EQ(TakeHeard(), "2 ") << "a trembling finger still taps";

    Drag({0, -200}, {100, 200}, 0.5f, 0.2f);
    Frame::RunFor(1);
    EXPECT_NEAR(Scrolled(), 375, 15) << "a finger that rested throws nothing";
    EXPECT_EQ(TakeHeard(), "");

    const float before = Scrolled();
    Drag({350, 0}, {-350, 100}, 0.5f, 0.2f);
    Frame::RunFor(1);
    EXPECT_EQ(TakeHeard(), "1>2 ");
    EXPECT_EQ(Scrolled(), before);
}

TEST_F(Scrolling, AFlingCoastsUntilCaughtAndTheEndsSpringBack) {
    Drag({0, -200}, {0, 200}, 0.1f);
    const float released = Scrolled();
    Frame::RunFor(0.3f);
    Tap({0, 0});
    const float caught = Scrolled();
    Frame::RunFor(0.5f);
    EXPECT_GT(caught, released + 500);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(TakeHeard(), "") << "the catching tap was not meant for a row";

    list->SetNormalizedPosition(1);
    // The finger pulls 800 beyond the top, but the content follows by less than 500. It springs
    // back only after the lift.
    Press({0, 400});
    Slide({0, 400}, {0, -400}, 0.2f);
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-500)));
    Lift();
    Frame::RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    // A tenth of the way from the bottom is offset 8100, so this fling runs into the end at 9000.
    list->SetNormalizedPosition(0.1f);
    Drag({0, -400}, {0, 400}, 0.1f);
    Frame::RunFor(2);
    EXPECT_EQ(Scrolled(), 9000);

    Input::PushWheel(Screen::ToPixels(Vec2(0)), {0, 2});
    Frame::RunFor(1);
    EXPECT_EQ(Scrolled(), 8640);
}

TEST_F(Scrolling, AListCanBeFilledAndFocusedWhileHidden) {
    list->object.SetActive(false);
    Object& late = list->content->AddChild("Late", Place::Sized(0, 200));
    late.SetSiblingIndex(20);
    // The row is focused while its list is inactive, and the request must survive until the list
    // is shown.
    list->FocusOn(late);
    list->object.SetActive(true);
    Frame::RunFor(0.5f);
    EXPECT_NEAR(late.Position().y, 0, 0.01f);
}

TEST_F(Scrolling, AScrollbarMovesItsViewAndShowsOneAtTheTop) {
    Object& track = canvas.AddChild("Track", Place::Centre({450, 0}, {40, 1000}));
    auto& bar = track.Add<Scrollbar>(*list, track.AddChild("Handle", Place::Fill()));
    EXPECT_EQ(bar.Value(), 1);
    // The handle is a tenth of the track, 100 of 1000, which leaves it 900 to travel. Moving 450
    // is half of that, so the list stands at 4500 of 9000.
    Drag({450, 480}, {450, 30}, 0.2f);
    EXPECT_NEAR(Scrolled(), 4500, 1);
    EXPECT_NEAR(bar.handle->Position().y, 0, 1);
}

TEST_F(Scrolling, PagesRestOnOnePageAndReportEachChangeOnce) {
    Drag({0, 700}, {-300, 700}, 0.5f, 0.2f);
    Frame::RunFor(1);
    EXPECT_EQ(TakeHeard(), "") << "a short slow drag falls back";

    for (int flick = 0; flick < 2; ++flick) {
        // The first flick reaches page 0. The second has no page further left and must report
        // nothing.
        Drag({0, 700}, {200, 700}, 0.1f);
        Frame::RunFor(1);
    }
    EXPECT_EQ(TakeHeard(), "1>0 ");

    pages.GoToPage(2);
    Frame::RunFor(1);
    EXPECT_EQ(TakeHeard(), "0>2 ");

    Screen::Resize({900, 1200});
    Frame::Run(kFrame);
    const Rect page = pages.object.Find("Right")->WorldRect();
    EXPECT_NEAR(page.min.x, -720, 0.01f);
    EXPECT_NEAR(page.max.x, 720, 0.01f);
}

struct Board : Component, ListSource {
    int count = 10000;
    int bindings = 0;

    int GetCellCount() const override { return count; }
    void SetCell(Object& cell, int index) override {
        EXPECT_LT(index, count);
        cell.name = std::to_string(index);
        ++bindings;
    }
};

using Recycling = UiTest;

TEST_F(Recycling, AFewCellsShowAnyPartOfALongList) {
    // The button reports the name its object has when tapped. SetCell renames a cell on each
    // binding, so the name tells which index the cell shows now.
    const Template cell{"Cell", [this](Object& root) {
                            root.Add<Button>().Wire(root,
                                                    [this](Object& tapped) { heard += tapped.name + " "; });
                        }};
    const ListRows rows{.height = 180, .spacing = 20, .padding = Insets::All(30), .columns = 2};
    auto& list = canvas.AddChild("List", Place::Sized(800, 1000)).Add<RecyclingList>(cell, rows);
    auto& board = canvas.Add<Board>();
    list.Initialize(board);
    // Cell 3 is the second cell of the second row. Columns are (800 - 60 - 20) / 2 = 360 wide, and
    // the row's top is 500 - 30 - 200 = 270.
    EXPECT_EQ(list.CellAt(3)->WorldRect(), (Rect{{10, 90}, {370, 270}}));

    list.JumpToCell(5000);
    Tap({-200, 0});
    Drag({0, -400}, {0, 400}, 0.5f, 0.2f);
    Tap({200, 0});
    EXPECT_EQ(TakeHeard(), "5000 5009 ");
    EXPECT_LE(list.content->Children().size(), 14);

    board.bindings = 0;
    Frame::RunFor(0.5f);
    EXPECT_EQ(board.bindings, 0);

    // The list is not told of the new count. It has to notice within a frame and return to the
    // top, where the second row holds cell 2 and an empty place.
    board.count = 3;
    Frame::Run(kFrame);
    Tap({-200, 200});
    Tap({200, 200});
    EXPECT_EQ(TakeHeard(), "2 ");
}

}  // namespace
}  // namespace Engine
