#include <algorithm>

#include "TextFixture.h"
#include "engine/text/Paragraph.h"
#include "engine/text/Unicode.h"

namespace vorn::text {

int CharIndex(const std::string& utf8, const std::string& part) {
    size_t at = utf8.find(part);
    return at == std::string::npos ? -1 : static_cast<int>(DecodeUtf8(utf8.substr(0, at)).size());
}

namespace {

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
    int first = CharIndex(text, token);
    int end = first + static_cast<int>(DecodeUtf8(token).size());
    std::vector<int> inside;
    for (int source : VisualSources(layout)) {
        if (source >= first && source < end) inside.push_back(source);
    }
    std::vector<int> expected;
    for (int k = first; k < end; ++k) expected.push_back(k);
    EXPECT_EQ(inside, expected);
    auto [tokenLeft, tokenRight] = Span(layout, first, end);
    EXPECT_GT(Span(layout, 0, 4).first, tokenRight) << "the word before it must stand to its right";
    EXPECT_LT(Span(layout, end + 1, end + 6).second, tokenLeft) << "the word after it must stand to its left";
}

INSTANTIATE_TEST_SUITE_P(Tokens, NumberOrderTest,
                         testing::Values(NumberCase{"01:42"}, NumberCase{"۰۱:۴۲"}, NumberCase{"3/5"}, NumberCase{"۳/۵"},
                                         NumberCase{"+40"}, NumberCase{"+۴۰"}, NumberCase{"-5"}, NumberCase{"X3"},
                                         NumberCase{"۱۸m"}, NumberCase{"60%"}));

TEST(IsolateNumbers, IsolatesNumberRunsButNotTheSentencesPunctuation) {
    auto marked = [](std::u32string_view text) {
        std::u32string out = IsolateNumbers(text, 0).text;
        for (char32_t& c : out) {
            if (c == LeftToRightIsolate) c = U'[';
            if (c == PopDirectionalIsolate) c = U']';
        }
        return EncodeUtf8(out);
    };
    EXPECT_EQ(marked(U"ساعت 01:42."), "ساعت [01:42].");
    EXPECT_EQ(marked(U"کد:+40"), "کد:[+40]");
    EXPECT_EQ(marked(U"۲۴ و X3 و 5-"), "۲۴ و [X3] و 5-");
    EXPECT_EQ(marked(U"Level 24"), "Level 24");
}

TEST_F(ShapingTest, AutoDirectionFollowsTheFirstLetterNotTheLeadingNumber) {
    EXPECT_TRUE(engine->Layout("3/5 مرحله", Style(), 800, 80).lines.at(0).rightToLeft);
    EXPECT_TRUE(engine->Layout("X3 مرحله", Style(), 800, 80).lines.at(0).rightToLeft);
    EXPECT_FALSE(engine->Layout("Level ۲۴ مرحله", Style(), 800, 80).lines.at(0).rightToLeft);
    TextStyle forced = Style();
    forced.direction = Direction::RightToLeft;
    EXPECT_TRUE(engine->Layout("Level 24", forced, 800, 80).lines.at(0).rightToLeft);
}

}  // namespace vorn::text
