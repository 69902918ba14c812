/*
 * Follows text from markup to the screen: ParseMarkup gives styled characters, Paragraph takes
 * them, and Arrange breaks, shrinks and places them as glyphs. The paragraph tests check line
 * breaks, fitting and the agreement between Measure and Arrange. The font tests go a level lower,
 * to the glyphs Font::Shape picks and the pictures Font::Picture holds for them.
 */
#include "engine/text/paragraph.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"

namespace Engine {
namespace {

// The text as it was set, with "|" where a new line starts.
std::string Lines(const Paragraph& paragraph, const TextLayout& layout) {
    // A change of baseline marks a new line. Blanks are left out of the text but still count for
    // the baseline, which is how two bare breaks come out as "|".
    std::u32string shown;
    std::optional<float> baseline;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (baseline && *baseline != glyph.pen.y) shown += U'|';
        baseline = glyph.pen.y;
        if (!glyph.isBlank) shown += paragraph.Characters()[glyph.character].code;
    }
    return EncodeUtf8(shown);
}

TEST(Markup, TagsNestAndWhatIsNoTagStaysVisible) {
    // Closing a tag returns to the style around it: c is red again but still half size, and d has
    // neither colour nor scaling.
    const StyledText text = ParseMarkup("<color=#ff0000>a<size=50%><color=green>b</color>c</size></color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].color, Color::Hex(0xFF0000));
    EXPECT_NE(text[1].color, text[0].color);
    EXPECT_EQ(text[2].color, text[0].color);
    EXPECT_EQ(text[2].scale, 0.5f);
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_EQ(text[3].scale, 1);
    EXPECT_EQ(ParseMarkup("<sprite=ui/star>").at(0).sprite, Sprite("ui/star"));

    for (std::string plain : {"1 < 2 > 0", "<3", "<>", "<color=#12>", "<size=0%>", "<sprite=nothing>"}) {
        // A tag that can't be understood stays as text, one character for each of its own.
        EXPECT_EQ(ParseMarkup(plain).size(), plain.size()) << plain;
    }
    EXPECT_EQ(ParseLiteral("a<br>b").size(), 6u);
}

TEST(Paragraph, BreaksAtBlanksAndInsideAWordOnlyWhenItMust) {
    // At size 100 a line holds 3.3 ems, enough for five o's. "oo oo oo" still breaks after four,
    // at the blank, while the unbroken word is cut after five. Japanese may break between
    // characters without a blank.
    const std::pair<const char*, const char*> cases[] = {
        {"oo oo oo", "oooo|oo"}, {"i i i i i i i i", "iiii|iiii"}, {"<br><br>", "|"},
        {"oo<br>oo", "oo|oo"},   {"oooooooo", "ooooo|ooo"},        {"o 日本語です", "o日本|語です"},
    };
    for (const auto& [text, expected] : cases) {
        const Paragraph paragraph(ParseMarkup(text));
        EXPECT_EQ(Lines(paragraph, paragraph.Arrange({.size = 100, .autoSize = false}, {330, 100})),
                  expected);
    }
}

TEST(Paragraph, ShrinksToFitAndIsNeverCutOff) {
    const Vec2 box{300, 120};
    for (const char* text : {"Congratulations!", "Complete 8 levels to conquer the island!", "a<br>b<br>c",
                             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "Привет, мир ∞"}) {
        for (bool wrap : {true, false}) {
            const TextLayout layout = Paragraph(ParseMarkup(text)).Arrange({.size = 60, .wrap = wrap}, box);
            EXPECT_LT(layout.size, 60) << text;
            // Guards against shrinking too far: the text must fill over 210 of the width or 84 of
            // the height.
            EXPECT_TRUE(layout.bounds.Size().x > box.x * 0.7f || layout.bounds.Size().y > box.y * 0.7f)
                << text;
            for (const PlacedGlyph& glyph : layout.glyphs) {
                if (glyph.isBlank) continue;
                EXPECT_NE(glyph.id.index, 0) << text;
                EXPECT_TRUE(Rect::Around({0, 0}, box + 0.2f).Contains(glyph.pen + Vec2(glyph.advance, 0)));
            }
        }
    }
    // A single word gets smaller to stay on one line and is not split to keep it larger.
    EXPECT_EQ(Paragraph(ParseMarkup("Congratulations!")).Arrange({.size = 60}, box).lineCount, 1);
}

TEST(Paragraph, KeepsItsSizeInTheBoxItAskedFor) {
    const Paragraph paragraph(ParseMarkup("Anyone up for the balloon race tonight?"));
    const TextFormat topLeft{37, TextAlign::Left, TextVerticalAlign::Top};
    // Arranging in exactly the measured box must not shrink the text, which a slight disagreement
    // in rounding would cause.
    const Vec2 box = paragraph.Measure(37, 400);
    const TextLayout layout = paragraph.Arrange(topLeft, box);
    EXPECT_EQ(layout.size, 37);
    EXPECT_GT(layout.lineCount, 1);
    // The box is centred on the origin, so its top left is (-1000, 500); the caret's middle lies
    // half the size lower, at 481.5.
    EXPECT_EQ(paragraph.Arrange(topLeft, {2000, 1000}).carets.front(), Vec2(-1000, 500 - 37 / 2.0f));
}

TEST(Font, AGlyphsFieldIsHalfOnItsEdgeAndFallsEvenly) {
    const Font::GlyphPicture& picture = Font::Picture(Font::Shape(U"I").at(0).id);
    // Reads the field halfway across the letter at a height in ems. The bounds are given top first
    // because rows run downwards. Both axes are scaled by the page's width, so the page has to be
    // square.
    const auto valueAt = [&](float ems) {
        const float across = InverseLerp(picture.bounds.max.y, picture.bounds.min.y, ems);
        const glm::ivec2 pixel = glm::mix(picture.uv.min, picture.uv.max, Vec2(0.5f, across)) *
                                 static_cast<float>(picture.page->width);
        return picture.page->pixels[pixel.y * picture.page->width + pixel.x] / 255.0f;
    };
    EXPECT_NEAR(valueAt(Font::kCapHeight), 0.5f, 0.03f);
    // The value falls in a straight line from 0.5 at the edge, so half the reach outside leaves
    // 0.25.
    EXPECT_NEAR(valueAt(Font::kCapHeight + Font::kFieldReach / 2), 0.25f, 0.03f);
    EXPECT_GT(valueAt(Font::kCapHeight / 2), 0.7f);
}

// Names and chat mix the game's letters with other alphabets and emoji: each is drawn by a face that has it.
TEST(Font, EveryLetterOfANameIsDrawnAndNoneAsABlankBox) {
    for (const std::u32string_view letter :
         {U"A", U"\u0416", U"\u732B", U"\u0639", U"\U0001F600", U"\U0001F389", U"\U0001F44D"}) {
        const Font::ShapedGlyph glyph = Font::Shape(letter).at(0);
        EXPECT_NE(glyph.id.index, 0) << EncodeUtf8(letter) << " has no glyph";
        EXPECT_NE(Font::Picture(glyph.id).page, nullptr) << EncodeUtf8(letter) << " is blank";
    }
}

}  // namespace
}  // namespace Engine
