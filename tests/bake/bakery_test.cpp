/*
 * Bakes small sources in a scratch folder and checks the errors, the number of jobs run and the
 * assets that come out. Each call of Bake makes a new Bakery over the same content and cache
 * folders, so what one run leaves to the next is on disk. The tests of rebaking and publishing
 * build on that.
 */
#include "bake/scratch_bake.h"

namespace Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Baking = ScratchBake;

TEST_F(Baking, AMistakeIsReportedWithItsFileAndLine) {
    const struct {
        std::string path, text, message;
    } cases[]{
        {"a.json", "{\n\"a\": ,\n}", "syntax error"},
        {"a.svg", "<svg width=\"9\" height=\"9\">\n<g></svg>", "XML"},
        {"a.svg", "\n<svg width=\"9\" height=\"9\" data-border=\"5\"/>", "larger than the drawing"},
        {"a.svg", "<svg width=\"9\" height=\"9\">\n<image href=\"asset:lost\"/></svg>",
         "no model makes \"lost\""},
        {"models/a.model", "toy a {\n#FF0000: sphere(1 2) }", "expected ',' or ')' but found '2'"},
        {"models/a.model", "toy a {\n#F00: sphere(1) }", "six hexadecimal digits"},
        {"models/a.model", "toy a {\nmauve: sphere(1) }", "nothing is called 'mauve'"},
        {"models/a.model", "toy a { #FF0000: sphere(1)\n.at(1) }", "at: too few arguments"},
        {"models/a.model", "toy a { #FF0000: sphere(1)\nsphere(2) }", "needs a colour"},
        {"models/a.model", "toy a { b(0) }\npiece b(r) { #FF0000: sphere(r) }", "a size must be more than 0"},
        {"models/a.model", "toy a = b\npiece b = c; piece c = b", "made of itself"},
        {"models/a.model", "\ntoy a { #FF0000: circle(1) }", "has no end"},
        {"models/a.model", "\ntoy a { #FF0000: sphere(1) - sphere(2) }", "nothing of the model is left"},
        {"models/a.model", "\npicture a { #FF0000: sphere(1) & above(2) }", "nothing of the model is left"},
        {"models/a.model", "\ntoy a(tilt = 3) { #FF0000: sphere(1) }", "tilt: there is no such setting"},
        {"models/a.model", "\nimport \"lost\"", "cannot import"},
    };
    for (const auto& [path, text, message] : cases) {
        Write(path, text);
        EXPECT_THAT(Bake().Errors(),
                    ElementsAre(AllOf(StartsWith("content/" + path + ":2: error: "), HasSubstr(message))))
            << text;
        // A source left behind would add its error to the next case, which expects exactly one.
        remove(_root / "content" / path);
    }
}

// The address is the path without its extension, so both files claim a.
TEST_F(Baking, TwoSourcesMayNotShareAnAddress) {
    Write("a.json", "1");
    Write("a.txt", "2");
    EXPECT_THAT(Bake().Errors(), ElementsAre(HasSubstr("two sources make \"a\"")));
}

TEST_F(Baking, OnlyWhatDependsOnAChangeIsBakedAgain) {
    Write("models/shared/sizes.model", "radius = 1\npiece ball = sphere(radius)");
    Write("models/a.model", "mesh round { #FF0000: ball }\nmesh square { #FF0000: box(1, 1, 1) }");
    Bake();

    // The text differs, but nothing that a mesh uses does: a comment, an unused constant and some
    // spaces.
    Write("models/shared/sizes.model", "// Reworded.\nunused = 3\nradius = 1\npiece ball = sphere( radius )");
    EXPECT_EQ(Bake().JobsRun(), 0);

    Write("models/shared/sizes.model", "radius = 2\npiece ball = sphere(radius)");
    // Only round uses the radius, so square comes from the cache.
    EXPECT_EQ(Bake().JobsRun(), 1);
    EXPECT_NEAR(BakedMesh("round").radius, 2, 0.02);

    // With its sources unchanged, square is baked again just because its file has gone from the
    // cache.
    remove(_root / "cache/files" / Baked("square", AssetKind::Mesh).file);
    EXPECT_EQ(Bake().JobsRun(), 1);
}

TEST_F(Baking, ThePublishedFolderIsWhatTheGameOpens) {
    EXPECT_THROW(Catalogue::Open(_root / "out"), ContentError);

    Write("config/prices.json", "[1]");
    // This folder's name starts like config, yet the search for addresses in config must leave it
    // out.
    Write("configured/other.txt", "other");
    Bake().Publish(_root / "out");
    // The name has to be taken before the next Bake, as the changed text is going to have another
    // file, and publishing that one should remove this one.
    const auto outdated = _root / "out" / Baked("config/prices", AssetKind::Text).file;
    Write("config/prices.json", "[2]");
    Bake().Publish(_root / "out");

    Catalogue::Open(_root / "out");
    EXPECT_EQ(Catalogue::Read("config/prices"), "[2]");
    EXPECT_THAT(Catalogue::Addresses("config", AssetKind::Text), ElementsAre("config/prices"));
    EXPECT_THROW(Catalogue::Read("config/prices", AssetKind::Mesh), ContentError);
    EXPECT_FALSE(exists(outdated));
}

TEST_F(Baking, ADrawingGivesAPictureForEachPaletteOnASharedPage) {
    Write("ui/palettes.json", R"({"warm": {"top": "#FF8000"}, "cold": {"top": "#0080FF"}})");
    Write("ui/tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-scale="0.5"
        data-border="1 2 3 4" data-palettes="warm cold"><rect width="40" height="10" fill="$top"/></svg>)");
    Bake();

    const Asset& warm = Baked("ui/tile_warm", AssetKind::Picture);
    EXPECT_THAT(warm.picture->size, ElementsAre(40, 20));
    EXPECT_THAT(warm.picture->border, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(warm.file, Baked("ui/tile_cold", AssetKind::Picture).file);
    // At a scale of 0.5 the 40 by 20 drawing takes 20 by 10 pixels, though its size stays 40 by
    // 20. The rectangle is 10 high and fills rows 0 to 4, so row 5 is empty.
    EXPECT_EQ(Pixel("ui/tile_warm", 19, 4), 0xFF8000FF);
    EXPECT_EQ(Pixel("ui/tile_warm", 19, 5), 0);
    EXPECT_EQ(Pixel("ui/tile_cold", -1, -1), 0x0080FFFF) << "the edge repeats into the gutter";
}

}  // namespace
}  // namespace Bake
