#pragma once
// A paragraph (the text between line feeds) made ready for shaping and breaking: numbers with their signs are
// isolated so they keep their left-to-right order inside a right-to-left line, and the base direction is known.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace vorn::text {

struct Paragraph {
    std::u32string text;      // with the isolate controls added
    std::vector<int> source;  // for each character, its index in the text given; -1 for an added control
    bool rightToLeft = false;
};

// Splits at line feeds (a CR LF pair is one). Each paragraph gets `direction`, or under Auto the direction of its
// first strong letter outside the isolated numbers.
std::vector<Paragraph> MakeParagraphs(std::u32string_view text, Direction direction);

// Wraps each run such as 01:42, 3/5, +40, -5, X3 or 60% in LRI ... PDI. Plain digit runs need no isolate.
Paragraph IsolateNumbers(std::u32string_view text, int firstSource);

struct LineRange {
    size_t start = 0, end = 0;  // characters of the paragraph, spaces at a wrap left out
    int32_t width = 0;          // 1/64 pixel, from the logical advances
};

struct BrokenLines {
    std::vector<LineRange> lines;
    bool splitWord = false;  // a word wider than the line had to be cut
    bool tooWide = false;    // a line is wider than allowed (no wrapping)
    int32_t widest = 0;
};

// Greedy breaking at spaces. `advances` holds each character's advance in 1/64 pixel in logical order (a cluster's
// width on its first character). Without `wrap`, or with maxWidth <= 0, the paragraph stays one line.
BrokenLines BreakLines(std::u32string_view text, const std::vector<int32_t>& advances, int32_t maxWidth, bool wrap);

}  // namespace vorn::text
