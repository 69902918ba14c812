/*
 * Lays out children in columns, rows and grids and compares the resulting rectangles with sums
 * done by hand, then draws images and measures the vertices they produce. Layout settles as a
 * frame runs, so a test changes something, runs a frame and only then reads sizes. The canvas is
 * 1080 wide at first, with its origin at the centre and its top at y 960, and the expected numbers
 * follow from that.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui_fixture.h"

namespace Engine {
namespace {

using Layouts = UiTest;

// Stands for wrapped text: the narrower, the more lines of 50.
struct Words : Graphic {
    explicit Words(float width) : length(width) {}

    float length;
    // Counts how often a height is asked for, which shows whether a layout was worked out again.
    int measured = 0;

    void Draw(const Painter&) override {}
    float PreferredWidth() override { return length; }
    float PreferredHeight(float width) override {
        ++measured;
        return std::ceil(length / width) * 50;
    }
};

TEST_F(Layouts, BubblesGrowWithTheirWordsAndThenCostNothing) {
    Object& chat = canvas.AddChild("Chat", Place::TopBand(0));
    chat.Add<Column>(Line{.spacing = 10, .gather = Gather::TopLeft});
    chat.Add<SizeFitter>(SizeFitter::Height);
    Object& bubble = chat.AddChild("Bubble");
    bubble.Add<Column>(Line{.padding = Insets::All(20), .stretch = true});
    bubble.Add<SizeFitter>(SizeFitter::Both, 640);
    auto& words = bubble.AddChild("Words").Add<Words>(200);
    words.object.Add<SizeFitter>(SizeFitter::Both);
    Object& next = chat.AddChild("Next", Place::Sized(100, 100));
    Frame::Run(kFrame);
    // One line: 200 + 2 * 20 = 240 wide and 50 + 40 = 90 high, from the top left corner at (-540,
    // 960).
    EXPECT_EQ(bubble.WorldRect(), (Rect{{-540, 870}, {-300, 960}}));

    words.length = 1500;
    // length is a plain field, so the layout has to be told that it changed.
    InvalidateLayout(words.object);
    Frame::Run(kFrame);
    // The cap of 640 leaves 600 inside the padding: 1500 / 600 rounds up to 3 lines, so 150 + 40 =
    // 190. The chat adds a gap of 10 and the 100 of Next.
    EXPECT_EQ(bubble.Size(), Vec2(640, 190));
    EXPECT_EQ(chat.Size(), Vec2(1080, 300));
    EXPECT_EQ(next.WorldRect().max.y, 760);

    words.measured = 0;
    // Scale does not count towards the layout, so the text must not be measured again.
    next.SetLocalScale(2);
    Frame::RunFor(0.1f);
    EXPECT_EQ(words.measured, 0);

    bubble.SetActive(false);
    Frame::Run(kFrame);
    // The hidden bubble gives up its gap as well as its height.
    EXPECT_EQ(chat.Size().y, 100);
}

TEST_F(Layouts, ElementsStretchCloseUpAndStandAside) {
    Object& row = canvas.AddChild("Row", Place::Sized(1000, 100));
    row.Add<Row>(Line{.spacing = 20});
    row.AddChild("Backdrop", Place::Fill()).Add<LayoutElement>(LayoutElement::Options{.ignored = true});
    auto& icon = row.AddChild("Icon").Add<LayoutElement>(LayoutElement::Options{.minSize = {100, 100}});
    Object& name = row.AddChild("Name", Place::Sized(0, 60));
    name.Add<LayoutElement>(LayoutElement::Options{.flexible = 1});
    Object& score = row.AddChild("Score", Place::Sized(200, 60));
    Frame::Run(kFrame);
    // Name gets what is left: 1000 - 100 - 200 - 2 * 20 = 660, starting at -500 + 100 + 20 = -380.
    // The ignored backdrop takes neither room nor a gap.
    EXPECT_EQ(name.WorldRect(), (Rect{{-380, -30}, {280, 30}}));

    icon.SetMinSize({0, 100});
    Destroy(score);
    Frame::Run(kFrame);
    // An icon of width 0 still keeps its gap of 20, while the destroyed score takes its own along:
    // 1000 - 20 = 980.
    EXPECT_EQ(name.WorldRect(), (Rect{{-480, -30}, {500, 30}}));
    EXPECT_EQ(row.Find("Backdrop")->Size(), row.Size());
}

TEST_F(Layouts, AGridReflowsWithTheScreen) {
    Object& grid = canvas.AddChild("Grid", Place::TopBand(0));
    grid.Add<Grid>(Cells{.size = {300, 100}, .spacing = {40, 20}, .gatherLastRow = true});
    grid.Add<SizeFitter>(SizeFitter::Height);
    for (int i = 0; i < 4; ++i) grid.AddChild("Cell");
    Frame::Run(kFrame);
    // Three cells need 980 of the 1080 and four would need 1320, so the fourth stands alone in the
    // second row, centred, at 960 - 100 - 20 - 50 = 790.
    EXPECT_EQ(grid.Children().back()->Position(), Vec3(0, 790, 0));

    Screen::Resize({720, 960});
    Frame::Run(kFrame);
    // The canvas keeps its height and widens to 1440, so all four fit into one row of 1320, with
    // the last centred at 660 - 150 = 510.
    EXPECT_EQ(grid.Children().back()->Position(), Vec3(510, 910, 0));
    EXPECT_EQ(grid.Size().y, 100);
}

using Images = UiTest;

TEST_F(Images, AFillCoversItsShareOnItsOwnSide) {
    auto& image = canvas.AddChild("Meter", Place::Sized(200, 100)).Add<Image>(kWhite);
    // A quarter is 50 of the width, 25 of the height or 90 degrees of turn. The turning fills
    // start at the top, so theirs is the upper right or upper left quarter.
    image.fillAmount = 0.25f;
    const std::pair<Image::Fill, Rect> cases[] = {
        {Image::Fill::Left, {{-100, -50}, {-50, 50}}},
        {Image::Fill::Top, {{-100, 25}, {100, 50}}},
        {Image::Fill::Clockwise, {{0, 0}, {100, 50}}},
        {Image::Fill::CounterClockwise, {{-100, 0}, {0, 50}}},
    };
    for (const auto& [fill, expected] : cases) {
        image.fill = fill;
        DrawList list;
        DrawCanvases(list);
        // Starts inside out, so the first vertex sets both corners, and an image that draws
        // nothing fails the comparison.
        Rect drawn{Vec2(1e6f), Vec2(-1e6f)};
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            const Vec2 point = glm::round(Vec2(vertex.position));
            drawn = {glm::min(drawn.min, point), glm::max(drawn.max, point)};
        }
        EXPECT_EQ(drawn, expected) << static_cast<int>(fill);
    }
}

// Turned by any angle, a round picture reaches no further than the octagon about its circle; a square one
// reaches its corners.
TEST_F(Images, ARoundOneTurnsWithinItsCircle) {
    auto& image = canvas.AddChild("Rays", Place::Sized(200, 200)).Add<Image>(kWhite);
    // The circle has radius 100 and touches the octagon's sides, so the corners lie at about
    // 108.2, against 141.4 for the square.
    const float octagon = 100 / std::cos(kPi / 8);
    for (const bool round : {true, false}) {
        image.isRound = round;
        for (const float angle : {0.0f, 22.5f, 45.0f, 60.0f}) {
            image.object.SetAngle(angle);
            DrawList list;
            DrawCanvases(list);
            float reach = 0;
            // The image is centred on the origin, so a vertex's length is its distance from the
            // centre of the turn.
            for (const DrawList::Vertex& vertex : list.Vertices())
                reach = std::max(reach, glm::length(vertex.position));
            EXPECT_NEAR(reach, round ? octagon : 100 * std::sqrt(2.0f), 0.5f) << round << " " << angle;
        }
    }
}

}  // namespace
}  // namespace Engine
