/*
 * Lays out short texts in boxes of known size and looks at the letters, the size and the fit that
 * come back. No world or screen is involved; the fixture needs just the fonts. The tests go from
 * breaking lines, shrinking and aligning to the characters themselves: that the fonts can draw
 * them, and that damaged UTF-8 is replaced without losing what stands beside it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/text/TextLayout.h"

namespace platform {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    TextLayout LayOut(std::string_view text, Vec2 box, TextStyle style = {}) const {
        return TextLayout::Of(text, style, box, fonts);
    }

    // Letters of one line share a pen height, so the number of different heights is the number of
    // lines. A line without letters would not be counted.
    static size_t LineCount(const TextLayout& layout) {
        std::set<float> baselines;
        for (const auto& letter : layout.letters) baselines.insert(letter.pen.y);
        return baselines.size();
    }

    Fonts fonts;
};

TEST_F(TextLayoutTest, BreaksAtSpacesAndLineFeedsOnly) {
    EXPECT_EQ(LineCount(LayOut("toys in the sun", {1000, 200})), 1U);
    EXPECT_EQ(LineCount(LayOut("toys in the sun", {140, 200})), 2U);
    EXPECT_EQ(LineCount(LayOut("toys\nin\nthe sun", {1000, 200})), 3U);
    // The same box that took two lines above is too narrow once wrapping is off. A word without a
    // space is likewise never split; it is reported as not fitting.
    EXPECT_FALSE(LayOut("toys in the sun", {140, 200}, {.wrap = false}).fits);
    EXPECT_FALSE(LayOut("Tumbleyard", {60, 200}).fits);
}

TEST_F(TextLayoutTest, ShrinksUntilItFitsButNotBelowItsLimit) {
    const TextLayout shrunk = LayOut("Tumbleyard", {130, 40}, {.minSize = 14});
    EXPECT_TRUE(shrunk.fits);
    // From 122 to 130 in a box of 130: shrinking stops close to the first size that fits instead
    // of going on to the limit.
    EXPECT_NEAR(shrunk.extent.x, 126, 4);

    const TextLayout tooLong = LayOut("Tumbleyard", {40, 40}, {.minSize = 14});
    EXPECT_FALSE(tooLong.fits);
    // At the limit the text keeps size 14 and spills over, and fits says so.
    EXPECT_EQ(tooLong.size, 14);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const TextLayout topRight = LayOut("Hi", {200, 100}, {.alignment = {1, 1}});
    const TextLayout bottomLeft = LayOut("Hi", {200, 100}, {.alignment = {0, 0}});
    EXPECT_EQ(bottomLeft.letters[0].pen.x, 0);
    EXPECT_FLOAT_EQ(topRight.letters[0].pen.x + topRight.extent.x, 200);
    // With one line, going from bottom to top lifts the pen by the height that the line leaves
    // free: the box's 100 less the letter size.
    EXPECT_FLOAT_EQ(topRight.letters[0].pen.y - bottomLeft.letters[0].pen.y, 100 - topRight.size);
}

TEST_F(TextLayoutTest, HasInkForTheLettersOfEveryLanguage) {
    const TextLayout layout = LayOut("ЖёЯğışİçñ¿ãœé", {1000, 100});
    // Thirteen characters, each longer than one byte in UTF-8; counting bytes would give more.
    ASSERT_EQ(layout.letters.size(), 13U);
    for (const auto& letter : layout.letters) {
        EXPECT_TRUE(letter.font->Has(letter.code));
        // Being in the font is not enough, since a glyph may be blank. The coverage shows that
        // something is drawn.
        EXPECT_FALSE(letter.font->Rasterise(letter.code, 28, 0).coverage.empty());
    }
}

TEST_F(TextLayoutTest, BrokenBytesDoNotSwallowTheirNeighbours) {
    // D0 announces a second byte, but x follows: one replacement, and x survives. 80 cannot start
    // a character, and E2 82 lacks its third byte; each of these gives one replacement.
    const TextLayout layout = LayOut("\xD0x\x80\xE2\x82", {1000, 100});
    std::u32string codes;
    for (const auto& letter : layout.letters) codes += letter.code;
    EXPECT_EQ(codes, U"\uFFFDx\uFFFD\uFFFD");
}

}
}
