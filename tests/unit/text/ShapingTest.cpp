/*
 * Lays out Persian, Latin and mixed text with real fonts and checks which glyphs come out, in what
 * order from left to right, and in which line direction. Tests built on TextTest share one engine
 * and read the result through VisualSources and Span, which map glyphs back to character indexes
 * of the text. IsolateNumbers and Shaper are also called directly, below the layout, to check the
 * marks put around numbers and that shaping does not depend on earlier sizes.
 */
#include <algorithm>

#include "TextFixture.h"
#include "engine/text/Paragraph.h"
#include "engine/text/Shaper.h"
#include "engine/text/Unicode.h"

namespace vorn::text {

// The byte offset from find is turned into a character index by decoding the text before it and
// counting its code points. In "زمان 01:42" the token starts at byte 9, and the result is 5. An
// absent part gives -1, a part at the very start 0.
int CharIndex(const std::string& utf8, const std::string& part) {
    size_t at = utf8.find(part);
    return at == std::string::npos ? -1 : static_cast<int>(DecodeUtf8(utf8.substr(0, at)).size());
}

namespace {

// Keeps the order of layout.glyphs and, unlike VisualSources, filters nothing out, so a glyph left
// in for a control character would show up in the count.
std::vector<uint32_t> GlyphIds(const TextLayout& layout) {
    std::vector<uint32_t> ids;
    for (const PlacedGlyph& glyph : layout.glyphs) ids.push_back(glyph.glyph);
    return ids;
}

}  // namespace

using ShapingTest = TextTest;

TEST_F(ShapingTest, PersianLettersJoinAndHalfSpaceBreaksTheJoin) {
    uint32_t isolated = engine->Layout("ب", Style(), 400, 80).glyphs.at(0).glyph;
    // Three behs: final, medial, initial from left to right, each its own form and none the isolated one.
    std::vector<uint32_t> joined = GlyphIds(engine->Layout("ببب", Style(), 400, 80));
    ASSERT_EQ(joined.size(), 3u);
    for (uint32_t id : joined) EXPECT_NE(id, isolated);
    EXPECT_NE(joined[0], joined[1]);
    EXPECT_NE(joined[1], joined[2]);
    // With a half-space between them neither letter joins.
    EXPECT_EQ(GlyphIds(engine->Layout("ب\u200Cب", Style(), 400, 80)), std::vector<uint32_t>(2, isolated));
}

TEST_F(ShapingTest, NoCharacterOfPersianOrLatinTextDrawsAsAMissingGlyph) {
    std::string text = "گچپژک‌ی ۰۱۲۳۴۵۶۷۸۹ ٪ ، ؟ Aa+/:%!";
    TextLayout layout = engine->Layout(text, Style(), 2000, 80);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Glyph 0 is the .notdef glyph of a font, drawn when it has nothing for a character.
        EXPECT_NE(glyph.glyph, 0u) << "character " << glyph.source << " has no glyph";
    }
}

TEST_F(ShapingTest, AMixedLineKeepsLatinLeftToRightInsideTheRightToLeftLine) {
    std::string text = "سبزه Vorn دوست";
    TextLayout layout = engine->Layout(text, Style(), 1000, 80);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.lines[0].rightToLeft);
    // Left to right: دوست backwards, a space, Vorn forwards, a space, سبزه backwards.
    EXPECT_EQ(VisualSources(layout), (std::vector<int>{13, 12, 11, 10, 9, 5, 6, 7, 8, 4, 3, 2, 1, 0}));
}

struct NumberCase {
    const char* token;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its token instead
// of by the bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.token;
}

class NumberOrderTest : public TextTest, public testing::WithParamInterface<NumberCase> {};

// A time, fraction or amount inside a Persian line reads left to right and stays between its neighbours.
TEST_P(NumberOrderTest, KeepsItsLeftToRightOrderInsideAPersianLine) {
    std::string token = GetParam().token;
    std::string text = "زمان " + token + " مانده";
    TextLayout layout = engine->Layout(text, Style(), 1200, 80);
    ASSERT_EQ(layout.lines.size(), 1u);
    // For "01:42" first is 5 and end is 10, so the word before covers 0 to 3 and the word after 11
    // to 15, with a space on each side.
    int first = CharIndex(text, token);
    int end = first + static_cast<int>(DecodeUtf8(token).size());
    std::vector<int> inside;
    // Filtering keeps the visual order, so the result equals the rising run of indexes only if the
    // token reads left to right.
    for (int source : VisualSources(layout)) {
        if (source >= first && source < end) inside.push_back(source);
    }
    std::vector<int> expected;
    for (int k = first; k < end; ++k) expected.push_back(k);
    EXPECT_EQ(inside, expected);
    // Span compares pen positions, not the edges of the ink.
    auto [tokenLeft, tokenRight] = Span(layout, first, end);
    EXPECT_GT(Span(layout, 0, 4).first, tokenRight) << "the word before it must stand to its right";
    EXPECT_LT(Span(layout, end + 1, end + 6).second, tokenLeft) << "the word after it must stand to its left";
}

INSTANTIATE_TEST_SUITE_P(Tokens, NumberOrderTest,
                         testing::Values(NumberCase{"01:42"}, NumberCase{"۰۱:۴۲"}, NumberCase{"3/5"}, NumberCase{"۳/۵"},
                                         NumberCase{"+40"}, NumberCase{"+۴۰"}, NumberCase{"-5"}, NumberCase{"X3"},
                                         NumberCase{"۱۸m"}, NumberCase{"60%"}));

TEST(IsolateNumbers, IsolatesNumberRunsButNotTheSentencesPunctuation) {
    // Turns the invisible isolate marks into square brackets so that the expected strings can be
    // read.
    auto marked = [](std::u32string_view text) {
        std::u32string out = IsolateNumbers(text, 0).text;
        for (char32_t& c : out) {
            if (c == LeftToRightIsolate) c = U'[';
            if (c == PopDirectionalIsolate) c = U']';
        }
        return EncodeUtf8(out);
    };
    // The colon between digits belongs to the run, the full stop after it does not.
    EXPECT_EQ(marked(U"ساعت 01:42."), "ساعت [01:42].");
    EXPECT_EQ(marked(U"کد:+40"), "کد:[+40]");
    // Plain digits get no marks, and neither does a number with a trailing minus.
    EXPECT_EQ(marked(U"۲۴ و X3 و 5-"), "۲۴ و [X3] و 5-");
    EXPECT_EQ(marked(U"Level 24"), "Level 24");
}

TEST_F(ShapingTest, AutoDirectionFollowsTheFirstLetterNotTheLeadingNumber) {
    EXPECT_TRUE(engine->Layout("3/5 مرحله", Style(), 800, 80).lines.at(0).rightToLeft);
    // X is a Latin letter, but X3 counts as a number here, so مرحله decides the direction.
    EXPECT_TRUE(engine->Layout("X3 مرحله", Style(), 800, 80).lines.at(0).rightToLeft);
    EXPECT_FALSE(engine->Layout("Level ۲۴ مرحله", Style(), 800, 80).lines.at(0).rightToLeft);
    TextStyle forced = Style();
    forced.direction = Direction::RightToLeft;
    EXPECT_TRUE(engine->Layout("Level 24", forced, 800, 80).lines.at(0).rightToLeft);
}

}  // namespace vorn::text

namespace vorn::text {

TEST_F(ShapingTest, BracketsAroundLatinInAPersianLineStayWithTheirWordAndFaceOutwards) {
    std::string text = "سبزه (Vorn) دوست";
    TextLayout layout = engine->Layout(text, Style(), 1000, 80);
    ASSERT_EQ(layout.lines.size(), 1u);
    // The opening bracket is character 5, Vorn 6 to 9 and the closing bracket 10.
    EXPECT_EQ(VisualSources(layout), (std::vector<int>{15, 14, 13, 12, 11, 10, 6, 7, 8, 9, 5, 4, 3, 2, 1, 0}));
    auto glyphOf = [](const TextLayout& laid, int source) {
        auto found = std::find_if(laid.glyphs.begin(), laid.glyphs.end(),
                                  [&](const PlacedGlyph& glyph) { return glyph.source == source; });
        return found == laid.glyphs.end() ? PlacedGlyph{} : *found;
    };
    // In the right-to-left line the closing bracket, standing left of the word, is drawn opening towards it.
    PlacedGlyph left = glyphOf(layout, 10), right = glyphOf(layout, 5);
    EXPECT_NE(left.glyph, right.glyph);
    // The same glyphs as the brackets of a left-to-right text, where nothing is mirrored.
    TextLayout latin = engine->Layout("a(b)", Style(), 1000, 80);
    PlacedGlyph opening = glyphOf(latin, 1), closing = glyphOf(latin, 3);
    // Glyph ids mean something only within one face, so the faces must match before the ids are
    // compared.
    ASSERT_EQ(left.face, opening.face);
    EXPECT_EQ(left.glyph, opening.glyph);
    EXPECT_EQ(right.glyph, closing.glyph);
}

// The shaping fonts are kept and follow the size asked for; what a line shapes to must not depend on the sizes
// shaped or drawn before it.
TEST(Shaper, ALineShapesTheSameWhateverSizesCameBefore) {
    std::string error;
    auto fonts = FontSet::Open(FontConfig{}, error);
    ASSERT_NE(fonts, nullptr) << error;
    const std::u32string lines[] = {U"پیش‌بینی: \u2066۶۰٪\u2069 از Level 24", U"آفرین! ﷲ لا Vorn «ی»"};
    // Floats are compared exactly on purpose: the same line at the same size must give identical
    // numbers, not close ones.
    auto same = [](const ShapedRun& a, const ShapedRun& b) {
        if (a.width != b.width || a.glyphs.size() != b.glyphs.size()) return false;
        for (size_t i = 0; i < a.glyphs.size(); ++i) {
            const ShapedGlyph &x = a.glyphs[i], &y = b.glyphs[i];
            if (x.face != y.face || x.glyph != y.glyph || x.xAdvance != y.xAdvance || x.xOffset != y.xOffset ||
                x.yOffset != y.yOffset || x.cluster != y.cluster)
                return false;
        }
        return true;
    };
    Shaper used(*fonts);
    for (const std::u32string& line : lines) used.Shape(line, 48, true);
    for (float size : {13.0f, 30.0f}) {
        for (const std::u32string& line : lines) {
            // Leaves the shared faces at a size neither shaper asks for, so Shape passes only if
            // it sets its own size again.
            fonts->SetSize(57);  // as the glyph cache does between two lines
            auto reused = used.Shape(line, size, true);
            // Made anew for each line, so it has no kept fonts and serves as the reference for the
            // used one.
            Shaper fresh(*fonts);
            auto first = fresh.Shape(line, size, true);
            EXPECT_TRUE(same(*reused, *first)) << "size " << size;
            EXPECT_GT(reused->width, 0);
        }
    }
    // Twice the size is (nearly) twice as wide.
    auto small = used.Shape(lines[0], 20, true), large = used.Shape(lines[0], 40, true);
    EXPECT_NEAR(large->width, 2 * small->width, 64 * 4);
}

}  // namespace vorn::text
