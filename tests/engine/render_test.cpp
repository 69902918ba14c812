#include <gtest/gtest.h>

#include "engine/content/sprite.h"
#include "engine/object/scenes.h"
#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ground.h"
#include "engine/render/kept_split.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_batch.h"
#include "engine/render/offscreen.h"
#include "engine/render/picture_changes.h"
#include "engine/render/scene_picture.h"
#include "engine/render/sprite_renderer.h"
#include "support/empty_scene.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Rect kWholePage{{0, 0}, {1, 1}};

Mesh RedOctahedron() {
    Mesh mesh{.indices = {0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5},
              .radius = 1};
    mesh.coarsePositions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    mesh.coarseIndices = mesh.indices;
    for (Vec3 corner : mesh.coarsePositions) mesh.vertices.push_back({corner, corner, {255, 0, 0}});
    return mesh;
}

testing::AssertionResult Near(Color seen, Color wanted) {
    const Color gap = seen - wanted;
    if (std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.03f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw " << seen.r << " " << seen.g << " " << seen.b;
}

bool IsLitRed(Color color) {
    return color.r > 0.6f && color.g < 0.5f && color.b < 0.5f;
}

Camera& AddCamera() {
    Object& object = Scenes::Current().AddChild("Camera");
    object.SetPosition({0, 20, 0});
    object.SetRotation(kLookingDown);
    return object.Add<Camera>();
}

// A canvas of 100 by 100 units, one to a pixel, whose origin is the bottom left.
struct FlatPicture : testing::Test {
    Color At(int x, int y) {
        offscreen.Draw(picture);
        return offscreen.Read().At(x, 99 - y);
    }

    Offscreen offscreen;
    Picture picture{.windowSize = {100, 100}, .stage = {.size = {100, 100}, .canvas = {{0, 0}, {100, 100}}}};
    DrawList& list = picture.canvas;
};

TEST_F(FlatPicture, SharesCallsBetweenPagesButNeverChangesWhatIsOnTop) {
    const Texture red{1, 1, 4, {255, 0, 0, 255}}, blue{1, 1, 4, {0, 0, 255, 255}};
    for (float x : {0, 20, 40, 60}) {
        list.AddRect({&red}, {{x, 0}, {x + 18, 18}}, kWholePage, kWhite);
        list.AddRect({&blue}, {{x + 4, 4}, {x + 14, 14}}, kWholePage, kWhite);
    }
    EXPECT_EQ(offscreen.Draw(picture).drawCalls, 2);
    EXPECT_TRUE(Near(At(69, 9), kBlue));

    list.AddRect({&red}, {{66, 6}, {72, 12}}, kWholePage, kWhite);
    EXPECT_TRUE(Near(At(69, 9), kRed));
}

TEST_F(FlatPicture, BlendsGreysClipsAndFollowsAChangedPage) {
    Texture page{1, 2, 4, {0, 255, 0, 255, 0, 0, 255, 255}};
    list.AddRect({}, {{0, 0}, {100, 100}}, {}, kRed);
    list.AddRect({}, {{0, 0}, {10, 10}}, {}, kBlue.WithAlpha(0.5f));
    list.AddRect({.additive = true}, {{10, 0}, {20, 10}}, {}, kBlue);
    list.AddRect({.grey = 1}, {{20, 0}, {30, 10}}, {}, kGreen);
    list.PushClip({{50, 50}, {90, 90}}, 15);
    list.PushClip({{0, 0}, {80, 100}});
    list.AddRect({&page}, {{40, 50}, {100, 90}}, kWholePage, kWhite);

    EXPECT_TRUE(Near(At(5, 5), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Near(At(15, 5), {1, 0, 1}));
    EXPECT_TRUE(Near(At(25, 5), {0.55f, 0.55f, 0.55f}));
    EXPECT_TRUE(Near(At(70, 85), kGreen));
    EXPECT_TRUE(Near(At(70, 55), kBlue));
    for (auto [x, y] : {std::pair{45, 70}, {85, 70}, {51, 51}}) EXPECT_TRUE(Near(At(x, y), kRed)) << x;

    page.pixels[0] = 255;
    ++page.version;
    EXPECT_TRUE(Near(At(70, 85), {1, 1, 0}));
}

TEST_F(FlatPicture, KeepsWhatLiesUnderTheWorldUntilItChanges) {
    Texture page{1, 1, 4, {0, 255, 0, 255}};
    const auto fill = [&](float blueRight) {
        list.Clear();
        list.AddRect({}, {{0, 0}, {100, 100}}, {}, kRed);
        list.AddRect({}, {{0, 0}, {blueRight, 10}}, {}, kBlue.WithAlpha(0.5f));
        list.PushClip({{50, 50}, {90, 90}}, 15);
        list.AddRect({&page}, {{40, 50}, {100, 90}}, kWholePage, kWhite);
        list.PopClip();
        list.AddWorld();
        list.AddRect({}, {{0, 20}, {10, 30}}, {}, kBlue);
    };
    fill(10);
    const int drawnCalls = offscreen.Draw(picture).drawCalls;
    const Screenshot straight = offscreen.Read();
    EXPECT_EQ(offscreen.Draw(picture).drawCalls, drawnCalls + 1) << "the floor is drawn to be kept";
    EXPECT_LT(offscreen.Draw(picture).drawCalls, drawnCalls) << "the floor is kept";
    const Screenshot kept = offscreen.Read();
    for (int i = 0; i < 100 * 100; ++i)
        ASSERT_TRUE(Near(kept.At(i % 100, i / 100), straight.At(i % 100, i / 100))) << i;
    EXPECT_TRUE(Near(At(5, 5), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Near(At(15, 5), kRed));
    EXPECT_TRUE(Near(At(70, 85), kGreen));
    EXPECT_TRUE(Near(At(51, 51), kRed)) << "outside the rounded corner";
    EXPECT_TRUE(Near(At(5, 25), kBlue)) << "over the world";

    // Drawn straight, then drawn to be kept, then kept.
    page.pixels[0] = 255;
    ++page.version;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(At(70, 85), {1, 1, 0})) << i;
    fill(20);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(At(15, 5), {0.5f, 0, 0.5f})) << i;
}

TEST_F(FlatPicture, LaysAKeptFloorWithTheModelsAsIfEachWereLaidByItself) {
    const Camera& camera = AddCamera();
    const Mesh mesh = RedOctahedron();
    list.AddRect({}, {{0, 0}, {100, 100}}, {}, kGreen);
    list.PushClip({{0, 0}, {100, 40}}, 10);
    list.AddRect({}, {{0, 0}, {100, 100}}, {}, kBlue.WithAlpha(0.5f));
    list.PopClip();
    list.AddWorld();
    picture.world.solids = {.view = camera.View(),
                            .projection = camera.Projection(),
                            .models = {{&mesh, glm::translate(Mat4(1), Vec3(1, 1, 0))}},
                            .floor = ModelView::Floor{0, kBlack.WithAlpha(0.4f)}};
    offscreen.Draw(picture);
    const Screenshot apart = offscreen.Read();
    offscreen.Draw(picture);  // The floor is drawn to be kept, and from now on laid with the models.
    offscreen.Draw(picture);
    const Screenshot together = offscreen.Read();
    int red = 0;
    for (int i = 0; i < 100 * 100; ++i) {
        ASSERT_TRUE(Near(together.At(i % 100, i / 100), apart.At(i % 100, i / 100))) << i;
        red += IsLitRed(apart.At(i % 100, i / 100));
    }
    EXPECT_GT(red, 50) << "the model is in the picture";
}

// The driver holds a page of pictures once it is drawn, so the game's own copy goes; a new context, as after
// one is lost, reads it again and draws the same.
TEST(PicturePage, IsLetGoOnceDrawnAndReadAgainForANewContext) {
    const Sprite star("ui/star");
    Picture picture{.windowSize = {64, 64}, .stage = {.size = {64, 64}, .canvas = {{0, 0}, {64, 64}}}};
    const auto draw = [&] {
        picture.canvas.Clear();
        picture.canvas.AddRect({star.Page()}, {{0, 0}, {64, 64}}, star.Uv(), kWhite);
        Offscreen offscreen;
        offscreen.Draw(picture);
        return offscreen.Read();
    };
    const Screenshot first = draw();
    EXPECT_GT(first.At(32, 32).r, 0.5f) << "a yellow star";
    EXPECT_TRUE(star.Page()->pixels.empty()) << "let go once drawn, and not read again for a picture";
    EXPECT_EQ(draw().pixels, first.pixels);
    EXPECT_TRUE(star.Page()->pixels.empty());
    EXPECT_FALSE(PixelsOf(*star.Page()).empty()) << "read again for whoever asks";
    const Texture glyphs{1, 1, 1, {200}};
    LetGoOfPixels(glyphs);
    EXPECT_EQ(glyphs.pixels.size(), 1) << "what the content cannot read again is kept";
}

// A page named to show soon goes to the driver with the next picture, which does not show it, so that the
// picture that does show it hands over nothing; a page shown without warning is handed over as it shows.
TEST(PicturePage, NamedToShowSoonIsHandedToTheDriverBeforeItShows) {
    Screen::Resize({64, 64});
    const Sprite star("ui/star");
    Offscreen offscreen;
    EXPECT_EQ(offscreen.Draw().uploads, 0);
    ShowSoon(star);
    EXPECT_EQ(offscreen.Draw().uploads, 1) << "handed over under the picture before";
    EXPECT_EQ(offscreen.Draw().uploads, 0) << "only once";

    Picture picture{.windowSize = {64, 64}, .stage = {.size = {64, 64}, .canvas = {{0, 0}, {64, 64}}}};
    picture.canvas.AddRect({star.Page()}, {{0, 0}, {64, 64}}, star.Uv(), kWhite);
    const DrawStatistics shown = offscreen.Draw(picture);
    EXPECT_EQ(shown.uploads, 0);
    EXPECT_GT(offscreen.Read().At(32, 32).r, 0.5f) << "a yellow star";

    Offscreen fresh;
    EXPECT_EQ(fresh.Draw(picture).uploads, 1) << "not named, so handed over as it shows";
}

// A page's age is counted in the pictures that leave it out, however many boxes each is drawn in: one left
// out of 400 pictures, each drawn in two boxes, is still held by the driver.
TEST(PicturePage, AgesByThePicturesThatLeaveItOutNotByTheirBoxes) {
    Picture picture{.windowSize = {800, 800}, .stage = {.size = {800, 800}, .canvas = {{0, 0}, {800, 800}}}};
    const Texture page{1, 1, 4, {255, 0, 0, 255}};
    const auto paint = [&](int frame, bool withPage) {
        DrawList& list = picture.canvas;
        list.Clear();
        if (withPage) list.AddRect({&page}, {{0, 0}, {10, 10}}, kWholePage, kWhite);
        for (Vec2 corner : {Vec2(100, 100), Vec2(700, 100), Vec2(100, 700), Vec2(700, 700)})
            list.AddRect({}, {corner, corner + Vec2(5)}, {}, frame % 2 ? kGreen : kBlue);
    };
    Offscreen offscreen;
    paint(0, true);
    EXPECT_EQ(offscreen.Draw(picture).uploads, 1);
    for (int frame = 1; frame <= 400; ++frame) {
        paint(frame, false);
        ASSERT_TRUE(offscreen.DrawChanges(picture));
    }
    paint(0, true);
    EXPECT_EQ(offscreen.Draw(picture).uploads, 0);
}

// A page drawn an eighth of its size takes its smallest mipmap, which must cover the whole page even where a
// side halves to an odd length (100, 50, 25, 12): red on the left three quarters, blue on the right.
TEST(PicturePage, HasMipmapsThatCoverTheWholePage) {
    Texture page{100, 60, 4, {}};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const bool blue = x >= 75;
            page.pixels.insert(page.pixels.end(), {uint8_t(blue ? 0 : 255), 0, uint8_t(blue ? 255 : 0), 255});
        }
    }
    Picture picture{.windowSize = {12, 7}, .stage = {.size = {12, 7}, .canvas = {{0, 0}, {12, 7}}}};
    picture.canvas.AddRect({&page}, {{0, 0}, {12, 7}}, kWholePage, kWhite);
    Offscreen offscreen;
    offscreen.Draw(picture);
    const Screenshot shot = offscreen.Read();
    EXPECT_TRUE(Near(shot.At(7, 3), kRed));
    EXPECT_TRUE(Near(shot.At(9, 3), kBlue))
        << "the last quarter of the page is the last quarter of the picture";
}

// A page of rows, every fourth red and the rest blue, drawn at its size, and squashed to a quarter of a pixel
// a row across its rows, both ways round, each by itself: squashed, it is filtered from its mipmaps whichever
// way it is turned, to a quarter red, where sampled at its own size it would show only the blue rows.
TEST_F(FlatPicture, TakesAPageAtItsOwnSizeOnlyWhereNoSideIsDrawnSmaller) {
    Texture page{8, 8, 4, {}};
    for (int y = 0; y < page.height; ++y) {
        const uint8_t red = y % 4 == 0 ? 255 : 0;
        for (int x = 0; x < page.width; ++x)
            page.pixels.insert(page.pixels.end(), {red, 0, uint8_t(255 - red), 255});
    }
    const auto quad = [&](Vec2 min, Vec2 max, bool turned) {
        const std::array<Vec2, 4> uv{Vec2{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        const auto corner = [&](int i, float x, float y) {
            return DrawVertex{{x, y}, uv[(i + turned) % 4], kWhite};
        };
        return std::array{corner(0, min.x, min.y), corner(1, max.x, min.y), corner(2, max.x, max.y),
                          corner(3, min.x, max.y)};
    };
    const Color quarterRed = kRed * 0.25f + kBlue * 0.75f;
    const struct {
        std::array<DrawVertex, 4> corners;
        std::vector<std::pair<glm::ivec2, Color>> seen;
        const char* what;
    } cases[] = {
        {quad({10, 10}, {18, 18}, false),
         {{{14, 17}, kRed}, {{14, 16}, kBlue}, {{14, 13}, kRed}},
         "at its size"},
        {quad({10, 30}, {42, 32}, false), {{{26, 30}, quarterRed}, {{26, 31}, quarterRed}}, "squashed"},
        {quad({50, 10}, {52, 42}, true),
         {{{50, 26}, quarterRed}, {{51, 26}, quarterRed}},
         "squashed, turned"},
    };
    for (const auto& [corners, seen, what] : cases) {
        list.Clear();
        list.AddQuad({&page}, corners);
        for (const auto& [pixel, wanted] : seen) EXPECT_TRUE(Near(At(pixel.x, pixel.y), wanted)) << what;
    }
}

// A red page under a blue square at `blue` and a green one that stays; the pixel is a canvas unit.
void PaintSquares(DrawList& list, Vec2 blue, const Texture* page = nullptr, Color green = kGreen) {
    list.Clear();
    list.AddRect({page}, {{0, 0}, {100, 100}}, kWholePage, kRed);
    list.AddRect({}, {blue, blue + Vec2(10)}, {}, kBlue);
    list.AddRect({}, {{60, 60}, {70, 70}}, {}, green);
}

TEST_F(FlatPicture, DrawsOnlyWhatChangedAndNothingWhenNothingDid) {
    PaintSquares(list, {10, 10});
    EXPECT_TRUE(offscreen.DrawChanges(picture));
    EXPECT_FALSE(offscreen.DrawChanges(picture)) << "nothing changed";

    PaintSquares(list, {30, 10});
    EXPECT_TRUE(offscreen.DrawChanges(picture));
    const Screenshot changed = offscreen.Read();
    offscreen.Draw(picture);
    EXPECT_EQ(changed.pixels, offscreen.Read().pixels) << "as if drawn whole";

    // The box drawn straight into the picture above is not in the copy kept for a picture shown whole.
    PaintSquares(list, {30, 40});
    EXPECT_TRUE(offscreen.DrawChanges(picture));
    const Screenshot shownWhole = offscreen.Read();
    offscreen.Draw(picture);
    EXPECT_EQ(shownWhole.pixels, offscreen.Read().pixels) << "after a picture drawn whole";
}

// Small changes far apart, a triangle that reaches into one of their boxes from outside it, and a page under
// all: one unit to a pixel.
TEST(PictureChanges, FarApartAreDrawnInBoxesOfTheirOwnAsIfDrawnWhole) {
    Picture picture{.windowSize = {800, 800}, .stage = {.size = {800, 800}, .canvas = {{0, 0}, {800, 800}}}};
    const Texture page{2, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    const auto paint = [&](float shift) {
        DrawList& list = picture.canvas;
        list.Clear();
        list.AddRect({&page}, {{0, 0}, {800, 800}}, kWholePage, kWhite);
        const std::array<DrawVertex, 3> wedge{
            DrawVertex{{-40, 400}, {}, kBlue}, {{405, 395}, {}, kBlue}, {{405, 405}, {}, kBlue}};
        list.AddTriangles({}, wedge, std::array<uint32_t, 3>{0, 1, 2});
        for (Vec2 corner : {Vec2(10, 10), Vec2(700, 300), Vec2(300, 700), Vec2(780, 780), Vec2(400, 398)}) {
            list.AddRect({}, {corner + shift, corner + shift + Vec2(5)}, {}, kGreen.WithAlpha(0.5f));
        }
    };
    Offscreen offscreen;
    paint(0);
    const int wholeTriangles = offscreen.Draw(picture).triangles;
    EXPECT_TRUE(offscreen.DrawChanges(picture));
    paint(2);
    const std::optional<DrawStatistics> changed = offscreen.DrawChanges(picture);
    ASSERT_TRUE(changed);
    EXPECT_LT(changed->triangles, 2 * wholeTriangles) << "each box is handed only what reaches into it";
    const Screenshot patched = offscreen.Read();
    offscreen.Draw(picture);
    EXPECT_EQ(patched.pixels, offscreen.Read().pixels);
}

// Two pages over one another, a square between them that moves now and then, and one over them that moves in
// every picture: after a second the pages are kept, and what is shown is still what a whole picture shows.
TEST_F(FlatPicture, KeepsTheLayersUnderWhatMovesAndStillLooksAsIfDrawnWhole) {
    const Texture red{1, 1, 4, {255, 0, 0, 255}}, veil{1, 1, 4, {0, 0, 60, 120}};
    const auto paint = [&](int frame) {
        list.Clear();
        list.AddRect({&red}, {{0, 0}, {100, 100}}, kWholePage, kWhite);
        const float low = 10 + frame / 7 % 5 * 3;
        list.AddRect({}, {{low, 60}, {low + 10, 70}}, {}, kGreen);
        list.AddRect({&veil}, {{0, 0}, {100, 100}}, kWholePage, kWhite);
        const float high = 10 + frame % 40 * 2;
        list.AddRect({}, {{high, 20}, {high + 8, 28}}, {}, kBlue.WithAlpha(0.7f));
    };
    std::vector<int> callsWhenOnlyTheTopMoved;
    for (int frame = 0; frame < 150; ++frame) {
        paint(frame);
        const std::optional<DrawStatistics> drawn = offscreen.DrawChanges(picture);
        ASSERT_TRUE(drawn) << frame;
        if (frame % 7 != 0) callsWhenOnlyTheTopMoved.push_back(drawn->drawCalls);
        if (frame % 10 != 9) continue;
        const Screenshot shown = offscreen.Read();
        offscreen.Draw(picture);
        ASSERT_EQ(shown.pixels, offscreen.Read().pixels) << frame;
    }
    EXPECT_LT(callsWhenOnlyTheTopMoved.back(), callsWhenOnlyTheTopMoved[1]) << "the pages are kept";
}

// The output keeps what was drawn into it, and each picture is patched into it only where it changed: small
// squares far apart that move at their own paces, one that comes and goes, under a page that is kept once the
// split is chosen. Each picture so shown is what the same picture drawn whole shows.
TEST_F(FlatPicture, PatchedIntoTheOutputOnlyWhereItChangedLooksAsIfShownWhole) {
    const Texture page{1, 1, 4, {200, 30, 30, 255}};
    const auto paint = [&](int frame) {
        list.Clear();
        list.AddRect({&page}, {{0, 0}, {100, 100}}, kWholePage, kWhite);
        list.AddRect({}, {{5.0f + frame % 20, 5}, {12.0f + frame % 20, 12}}, {}, kBlue);
        list.AddRect({}, {{80, 3.0f + frame / 3 % 10}, {90, 10.0f + frame / 3 % 10}}, {}, kGreen);
        if (frame / 11 % 2) list.AddRect({}, {{40, 80}, {50, 90}}, {}, kBlue.WithAlpha(0.5f));
    };
    std::vector<Screenshot> shown;
    for (int frame = 0; frame < 80; ++frame) {
        paint(frame);
        ASSERT_TRUE(offscreen.DrawChanges(picture)) << frame;
        ASSERT_LT(offscreen.LastMotion().share, frame ? 0.5f : 1.1f) << frame;
        shown.push_back(offscreen.Read());
    }
    for (int frame = 0; frame < 80; ++frame) {
        paint(frame);
        offscreen.Draw(picture);
        ASSERT_EQ(shown[frame].pixels, offscreen.Read().pixels) << frame;
    }
}

// A sky, a cloud drifting over its top, a map over the whole of both and a button breathing low on the map,
// each a batch of its own: the split keeps what lies under the changes that are drawn over it, once a second.
TEST(KeptSplit, KeepsTheLayersThatTheChangesOverThemWouldDrawAgain) {
    const Texture sky{1, 1, 4, {0, 0, 255, 255}}, cloud{1, 1, 4, {255, 255, 255, 255}},
        map{1, 1, 4, {0, 255, 0, 255}}, button{1, 1, 4, {255, 0, 0, 255}};
    const Rect stage{{0, 0}, {100, 100}}, cloudAt{{10, 80}, {60, 96}}, buttonAt{{30, 5}, {70, 20}};
    DrawList canvas;
    canvas.AddRect({&sky}, stage, kWholePage, kWhite);
    canvas.AddRect({&cloud}, cloudAt, kWholePage, kWhite);
    canvas.AddRect({&map}, stage, kWholePage, kWhite);
    canvas.AddRect({&button}, buttonAt, kWholePage, kWhite);
    ASSERT_EQ(canvas.Batches().size(), 4u);
    const PictureChanges::Change cloudMoved{cloudAt, 1}, buttonBreathed{buttonAt, 3},
        speck{{{50, 50}, {51, 51}}, 3};

    const struct {
        const char* what;
        std::vector<PictureChanges::Change> changes;
        size_t split;
    } cases[] = {
        {"the cloud and the button", {cloudMoved, buttonBreathed}, 3},
        {"the button alone", {buttonBreathed}, 3},
        {"only the cloud, which all but the sky lie over", {cloudMoved}, 0},
        {"a speck, which saves less than drawing the kept picture costs", {speck}, 0},
    };
    for (const auto& [what, changes, split] : cases) {
        KeptSplit kept;
        for (int picture = 1; picture < KeptSplit::kPicturesPerSplit; ++picture) {
            ASSERT_FALSE(kept.Follow(canvas, changes, stage)) << what;
        }
        EXPECT_EQ(kept.Follow(canvas, changes, stage), split != 0) << what;
        EXPECT_EQ(kept.Batches(), split) << what;
        for (int picture = 0; picture < KeptSplit::kPicturesPerSplit; ++picture) {
            ASSERT_FALSE(kept.Follow(canvas, changes, stage)) << what << ": the split stays";
        }
    }
}

TEST(PictureChanges, BoxesWhatCanBeSeenToChange) {
    Picture picture{.windowSize = {100, 100}, .stage = {.size = {100, 100}, .canvas = {{0, 0}, {100, 100}}}};
    Texture page{1, 1, 4, {255, 255, 255, 255}};
    const std::vector<PixelBox> kWholeWindow{{{0, 0}, {100, 100}}};
    PictureChanges changes;
    PaintSquares(picture.canvas, {10, 10}, &page);
    EXPECT_EQ(changes.Of(picture), kWholeWindow) << "at first, all of it";

    const auto changedBy = [&](const std::function<void()>& change) {
        change();
        return changes.Of(picture);
    };
    const auto around = [](glm::ivec2 min, glm::ivec2 max) {
        return std::vector<PixelBox>{{min - 2, max + 2}};
    };
    EXPECT_EQ(changedBy([&] {
                  PaintSquares(picture.canvas, {10.1f, 10}, &page);
              }),
              std::vector<PixelBox>{})
        << "too little to see";
    EXPECT_EQ(changedBy([&] {
                  PaintSquares(picture.canvas, {10.2f, 10}, &page, kBlue);
              }),
              around({60, 60}, {70, 70}))
        << "the one that moved too little waits where it is";
    EXPECT_EQ(changedBy([&] {
                  PaintSquares(picture.canvas, {10.3f, 10}, &page, kBlue);
              }),
              around({10, 10}, {21, 20}))
        << "moved from where it was last drawn";
    EXPECT_EQ(changedBy([&] { ++page.version; }), kWholeWindow) << "its page was changed";
    EXPECT_EQ(changedBy([&] {
                  picture.canvas.AddRect({}, {{40, 80}, {50, 90}}, {}, kBlue);
              }),
              around({40, 80}, {50, 90}));
    changes.Forget();
    EXPECT_EQ(changes.Of(picture), kWholeWindow);
}

// How far things moved is told in points, so that a window paces itself alike on a dense screen: the same
// motion in a window three times as dense moves as far, and what is a speck there is measured in points too.
TEST(PictureChanges, TellsHowFarThingsMovedInPoints) {
    const struct {
        int pixels;
        float pixelsPerPoint;
        float side;  // Of the square that moves two canvas units, in canvas units.
        float fastest;
    } cases[] = {{100, 1, 40, 2}, {300, 3, 40, 2}, {100, 1, 10, 0}, {300, 3, 10, 0}, {300, 1, 10, 6}};
    for (const auto& [pixels, pixelsPerPoint, side, fastest] : cases) {
        Picture picture{.windowSize = glm::ivec2(pixels),
                        .pixelsPerPoint = pixelsPerPoint,
                        .stage = {.size = glm::ivec2(pixels), .canvas = {{0, 0}, {100, 100}}}};
        PictureChanges changes;
        for (const float left : {20.0f, 22.0f}) {
            picture.canvas.Clear();
            picture.canvas.AddRect({}, {{left, 20}, {left + side, 20 + side}}, {}, kBlue);
            changes.Of(picture);
        }
        EXPECT_FLOAT_EQ(changes.LastFastest(), fastest) << pixels << " pixels at " << pixelsPerPoint;
    }
}

// Three bars that come in one picture: the first two too far apart to share a box, and the third filling the
// gap between them, which joins the first. With their margins the two boxes then overlap, and become one.
TEST(PictureChanges, NoPixelIsInTwoBoxes) {
    Picture picture{.windowSize = {200, 200}, .stage = {.size = {200, 200}, .canvas = {{0, 0}, {200, 200}}}};
    PictureChanges changes;
    PaintSquares(picture.canvas, {10, 10});
    changes.Of(picture);
    for (const Rect& bar : {Rect{{0, 0}, {100, 10}}, Rect{{0, 100}, {100, 110}}, Rect{{0, 10}, {100, 100}}}) {
        picture.canvas.AddRect({}, bar, {}, kBlue);
    }
    EXPECT_EQ(changes.Of(picture), (std::vector<PixelBox>{{{0, 0}, {102, 112}}}));
}

// A square that moves onto a page's sprite can no longer join the draw call below it, and every batch after
// it moves up a place: only where it was and where it is are drawn again, and they look as if drawn whole.
TEST_F(FlatPicture, BoxesOnlyWhatMovedIntoADrawCallOfItsOwn) {
    const Texture page{1, 1, 4, {255, 255, 255, 255}}, other{1, 1, 4, {0, 0, 200, 255}};
    const auto paint = [&](Vec2 square) {
        list.Clear();
        list.AddRect({}, {{10, 10}, {20, 20}}, {}, kRed);
        list.AddRect({&page}, {{50, 50}, {60, 60}}, kWholePage, kWhite);
        list.AddRect({}, {square, square + Vec2(10)}, {}, kGreen);
        list.AddRect({&other}, {{0, 85}, {30, 100}}, kWholePage, kWhite);
    };
    PictureChanges changes;
    paint({80, 80});
    changes.Of(picture);
    EXPECT_TRUE(offscreen.DrawChanges(picture));
    const size_t batches = list.Batches().size();
    paint({55, 55});
    ASSERT_EQ(list.Batches().size(), batches + 1);
    EXPECT_EQ(changes.Of(picture), (std::vector<PixelBox>{{{53, 53}, {92, 92}}}));
    EXPECT_TRUE(offscreen.DrawChanges(picture));
    const Screenshot patched = offscreen.Read();
    offscreen.Draw(picture);
    EXPECT_EQ(patched.pixels, offscreen.Read().pixels);
}

// A round letter of radius 18, its field reaching 12 beyond it on every side, as a font's fields do; a pixel
// is a canvas unit. Every pixel of the picture is as the three layers would paint it, the smoothed edges of
// the face, the outline and the drop included.
TEST_F(FlatPicture, GivesAGlyphItsOutlineAndDrop) {
    constexpr float kRadius = 18, kReach = 12, kOutline = 6;
    const Vec2 centre{40, 60}, drop{0, -16};
    Texture page{60, 60, 1};
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            const float beyond = glm::length(Vec2(x, y) + 0.5f - Vec2(30)) - kRadius;
            page.pixels.push_back(
                uint8_t(std::round(255 * std::clamp(0.5f - beyond / kReach / 2, 0.0f, 1.0f))));
        }
    }
    const GlyphQuad glyph{&page,
                          {{{{10, 30}, {0, 1}}, {{70, 30}, {1, 1}}, {{70, 90}, {1, 0}}, {{10, 90}, {0, 0}}}},
                          0.5f / kReach};
    list.AddGlyphs({&glyph, 1},
                   {.outlineColor = kBlue, .outlineWidth = kOutline, .dropColor = kRed, .dropOffset = drop});
    offscreen.Draw(picture);
    const Screenshot shown = offscreen.Read();

    const auto cover = [&](Vec2 at, Vec2 from, float grow) {
        return std::clamp(kRadius + grow - glm::length(at - from) + 0.5f, 0.0f, 1.0f);
    };
    const auto over = [](Color top, float cover, Color under) { return top * cover + under * (1 - cover); };
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Vec2 at = Vec2(x, y) + 0.5f;
            const Color wanted = over(kWhite, cover(at, centre, 0),
                                      over(kBlue, cover(at, centre, kOutline),
                                           over(kRed, cover(at, centre + drop, kOutline), kBlack)));
            const Color gap = shown.At(x, 99 - y) - wanted;
            ASSERT_LT(std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}), 0.07f) << x << ", " << y;
        }
    }
}

// A glyph on a breathing button: one a hundredth larger keeps the same part of its page in each layer, so
// that the change it makes is only a move, which waits until the eye can see it.
TEST(DrawList, AGlyphThatGrowsALittleKeepsThePartOfItsPageItShows) {
    const Texture page{1, 1, 1, {0}};
    const auto uvs = [&](float scale) {
        const Vec2 low = Vec2(100) * scale, high = Vec2(160) * scale;
        const GlyphQuad glyph{
            &page,
            {{{low, {0, 1}}, {{high.x, low.y}, {1, 1}}, {high, {1, 0}}, {{low.x, high.y}, {0, 0}}}},
            0.5f / (12 * scale)};
        DrawList list;
        list.AddGlyphs({&glyph, 1}, {.outlineColor = kBlue,
                                     .outlineWidth = 6 * scale,
                                     .dropColor = kRed,
                                     .dropOffset = Vec2(0, -16) * scale});
        std::vector<Vec2> seen;
        for (const DrawList::Vertex& vertex : list.Vertices()) seen.push_back(vertex.uv);
        return seen;
    };
    for (const float scale : {1.0f, 1.7f, 3.1f}) EXPECT_EQ(uvs(scale), uvs(scale * 1.01f)) << scale;
}

TEST_F(FlatPicture, DrawsAModelAtItsPlaceInTheOrder) {
    const Mesh mesh = RedOctahedron();
    list.AddRect({}, {{0, 0}, {100, 100}}, {}, kBlue);
    list.AddModel({&mesh, glm::scale(glm::translate(Mat4(1), {50, 50, 0}), Vec3(30))});
    list.AddRect({}, {{0, 55}, {100, 100}}, {}, kGreen);

    EXPECT_TRUE(IsLitRed(At(50, 45)));
    EXPECT_TRUE(Near(At(50, 60), kGreen));
    EXPECT_TRUE(Near(At(28, 28), kBlue));
}

// Each test starts from an empty scene, in this process too.
struct WorldPicture : testing::Test {
    void TearDown() override { EmptyScene(); }
};

TEST_F(WorldPicture, ShowsAToyWhereTheCameraSaysWithItsShadowUntilItSinks) {
    Screen::Resize({400, 320});
    Camera& camera = AddCamera();
    Object& floor = Scenes::Current().AddChild("Floor");
    floor.SetRotation(kLookingDown);
    floor.Add<Ground>();
    floor.Add<SpriteRenderer>(Sprite(), Vec2(50)).color = kGreen;
    const Mesh mesh = RedOctahedron();
    Object& toy = Scenes::Current().AddChild("Toy");
    toy.Add<MeshRenderer>(&mesh);

    Offscreen offscreen;
    const auto seenAt = [&](Vec3 point) {
        offscreen.Draw();
        const Vec2 pixel = camera.WorldToScreen(point);
        return offscreen.Read().At(pixel.x, pixel.y);
    };
    toy.SetPosition({2, 5, 3});
    EXPECT_TRUE(IsLitRed(seenAt(toy.Position())));
    EXPECT_LT(seenAt({1.3f, 0, 1.9f}).g, 0.7f) << "below it and to the right";
    EXPECT_TRUE(Near(seenAt({2.7f, 0, 4.1f}), kGreen));
    EXPECT_GT(seenAt({5.5f, 0, 0}).b, 0.4f) << "the surround";

    toy.SetPosition({2, -2, 3});
    EXPECT_TRUE(Near(seenAt(toy.Position()), kGreen));

    // Seen in perspective, the toys are drawn by shaders of their own.
    camera.orthographic = false;
    toy.SetPosition({2, 5, 3});
    EXPECT_TRUE(IsLitRed(seenAt(toy.Position())));
}

TEST_F(WorldPicture, IsLeftOutUnderACanvasThatHidesItOnceItHasBeenDrawnWithItsModels) {
    Screen::Resize({100, 100});
    AddCamera();
    Object& cover = Scenes::Current().AddChild("Cover");
    cover.Add<Canvas>(10).hidesWorld = true;
    Offscreen offscreen;
    EXPECT_EQ(offscreen.Draw().models, 0);
    const Mesh mesh = RedOctahedron();
    Scenes::Current().AddChild("Toy").Add<MeshRenderer>(&mesh);
    EXPECT_EQ(offscreen.Draw().models, 1) << "drawn once, for the driver to compile what it needs";
    EXPECT_EQ(offscreen.Draw().models, 0);
    cover.SetActive(false);
    EXPECT_EQ(offscreen.Draw().models, 1);
}

TEST_F(WorldPicture, APartlyRedrawnHeapLooksLikeAFreshOne) {
    const Mesh mesh = RedOctahedron();
    Camera& camera = AddCamera();
    Scenes::Current().AddChild("Ground").Add<Ground>();
    std::vector<Ref<Object>> toys;
    for (int i = 0; i < 12; ++i) {
        toys.push_back(Scenes::Current().AddChild("Toy"));
        toys[i]->Add<MeshRenderer>(&mesh);
        toys[i]->SetPosition({i % 3 - 1, 1 + i % 2, i * 0.7f - 4});
    }
    Screen::Resize({90, 160});
    Offscreen offscreen;
    offscreen.Draw();
    toys[1]->SetActive(false);
    offscreen.Draw();
    toys[6]->SetPosition({1.5f, 2, 1});
    offscreen.Draw();
    toys[11]->Get<MeshRenderer>()->outline = kWhite;
    offscreen.Draw();
    const auto patched = offscreen.Read();

    camera.farPlane += 1;  // Another view: nothing is kept.
    offscreen.Draw();
    const auto fresh = offscreen.Read();
    for (int i = 0; i < 90 * 160; ++i)
        ASSERT_TRUE(Near(patched.At(i % 90, i / 90), fresh.At(i % 90, i / 90))) << i;
}

TEST(ModelBatch, TakesTheMeshInFewerTrianglesForAModelDrawnSmall) {
    Mesh mesh = RedOctahedron();
    mesh.smallVertices = {{{0, 0, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 0, 1}}};
    mesh.smallIndices = {0, 1, 2};
    const Mat4 projection = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f);  // 20 pixels a unit.
    const struct {
        float scale;
        size_t triangles;
    } cases[]{{1, 1}, {Model::kSmallPixels / 40 * 0.99f, 1}, {Model::kSmallPixels / 40 * 1.01f, 4}};
    ModelBatch batch;
    for (const auto& [scale, triangles] : cases) {
        batch.Begin(Mat4(1), projection, 400);
        batch.Add({.mesh = &mesh, .pose = glm::scale(Mat4(1), Vec3(scale))});
        EXPECT_EQ(batch.Indices().size() / 3, triangles) << scale;
    }
}

TEST(Camera, RaysPointsAndItsProjectionAgree) {
    Screen::Resize({1600, 900});
    Camera& camera = AddCamera();
    camera.object.SetRotation(Euler({-70, 25, 0}));
    const Vec3 point(1, 2, -4);
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec2 pixel = camera.WorldToScreen(point);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(pixel, camera.DepthOf(point)), point), 1e-3f);
        const Ray ray = camera.ScreenToRay(pixel);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        EXPECT_LT(
            glm::distance(Vec2(clip) / clip.w * Screen::CanvasSize() / 2.0f, camera.WorldToCanvas(point)),
            0.1f);
    }
}

}  // namespace
}  // namespace Engine
