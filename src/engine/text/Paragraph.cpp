/*
 * Prepares text in two separate steps. MakeParagraphs cuts it at line feeds, has IsolateNumbers
 * add directional controls, and only then determines the base direction, since that check relies
 * on the controls to skip numbers. BreakLines later works on a paragraph's text with one advance
 * per character, the added controls included, and returns index ranges into that same text.
 * Indices into the original text are recovered through the source array.
 */
#include "engine/text/Paragraph.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/Unicode.h"

namespace vorn::text {

namespace {

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Characters a number run may hold: digits, Latin letters (X3, 18m), signs and separators.
bool InNumberRun(char32_t c) {
    static constexpr std::u32string_view signs = U"+-\u2212\u00D7/:.,%\u066A\u066B\u066C#";
    return DigitValue(c) >= 0 || IsAsciiLetter(c) || signs.find(c) != std::u32string_view::npos;
}
// Separators at either end belong to the sentence, not the number ("time: 5", "5.").
bool TrimmedAtStart(char32_t c) {
    return std::u32string_view(U":/.,\u066B\u066C").find(c) != std::u32string_view::npos;
}
bool TrimmedAtEnd(char32_t c) {
    // Signs are trimmed only here, so "-5" keeps its minus while the dash in "5-" stays outside.
    return std::u32string_view(U":/.,\u066B\u066C+-\u2212\u00D7#").find(c) != std::u32string_view::npos;
}

// False for an empty run too, which is what a run of separators alone becomes after trimming.
bool NeedsIsolate(std::u32string_view run) {
    bool digit = false, other = false;
    for (char32_t c : run) (DigitValue(c) >= 0 ? digit : other) = true;
    return digit && other;
}

// The first strong letter outside isolates decides; nothing strong at all means left to right.
bool FirstStrongIsRightToLeft(std::u32string_view text) {
    // In "X3" followed by Persian words, the X sits inside an isolate and is skipped, so the
    // paragraph is still right to left.
    int depth = 0;
    for (char32_t c : text) {
        if (c == LeftToRightIsolate) ++depth;
        if (c == PopDirectionalIsolate && depth > 0) --depth;
        if (depth > 0) continue;
        FriBidiCharType type = fribidi_get_bidi_type(c);
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

}  // namespace

Paragraph IsolateNumbers(std::u32string_view text, int firstSource) {
    Paragraph paragraph;
    paragraph.text.reserve(text.size() + 8);
    auto emit = [&](char32_t c, int source) {
        paragraph.text.push_back(c);
        paragraph.source.push_back(source);
    };
    size_t i = 0;
    while (i < text.size()) {
        if (!InNumberRun(text[i])) {
            emit(text[i], firstSource + static_cast<int>(i));
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && InNumberRun(text[end])) ++end;
        // The whole run is i..end, the part to isolate start..stop. For "3/5." the full stop is
        // trimmed, giving LRI, 3/5, PDI and then the full stop; trimmed characters are still
        // emitted.
        size_t start = i, stop = end;
        while (start < stop && TrimmedAtStart(text[start])) ++start;
        while (stop > start && TrimmedAtEnd(text[stop - 1])) --stop;
        bool isolate = NeedsIsolate(text.substr(start, stop - start));
        for (size_t k = i; k < end; ++k) {
            if (isolate && k == start) emit(LeftToRightIsolate, -1);
            emit(text[k], firstSource + static_cast<int>(k));
            if (isolate && k + 1 == stop) emit(PopDirectionalIsolate, -1);
        }
        i = end;
    }
    return paragraph;
}

std::vector<Paragraph> MakeParagraphs(std::u32string_view text, Direction direction) {
    std::vector<Paragraph> paragraphs;
    size_t start = 0;
    // Ends after the piece that has no line feed behind it, so an empty text gives one empty
    // paragraph and "a\n" gives two, the second empty.
    while (true) {
        size_t feed = text.find(U'\n', start);
        size_t end = feed == std::u32string_view::npos ? text.size() : feed;
        size_t contentEnd = end > start && text[end - 1] == U'\r' ? end - 1 : end;
        // Passing the paragraph's start makes the source indices count from the beginning of the
        // whole text.
        Paragraph paragraph = IsolateNumbers(text.substr(start, contentEnd - start), static_cast<int>(start));
        paragraph.rightToLeft = direction == Direction::RightToLeft ||
                                (direction == Direction::Auto && FirstStrongIsRightToLeft(paragraph.text));
        paragraphs.push_back(std::move(paragraph));
        if (feed == std::u32string_view::npos) break;
        start = feed + 1;
    }
    return paragraphs;
}

BrokenLines BreakLines(std::u32string_view text, const std::vector<int32_t>& advances, int32_t maxWidth, bool wrap) {
    BrokenLines result;
    // Prefix sums make the width of any range one subtraction. The text and the advances must have
    // the same length.
    std::vector<int32_t> before(text.size() + 1, 0);  // before[k]: the advances of the first k characters
    for (size_t k = 0; k < text.size(); ++k) before[k + 1] = before[k] + advances[k];
    auto width = [&](size_t from, size_t to) { return before[to] - before[from]; };
    auto push = [&](size_t from, size_t to) {
        LineRange line{from, to, width(from, to)};
        result.widest = std::max(result.widest, line.width);
        if (maxWidth > 0 && line.width > maxWidth) result.tooWide = true;
        result.lines.push_back(line);
    };
    if (!wrap || maxWidth <= 0) {
        push(0, text.size());
        return result;
    }

    // Words are runs of non-spaces; the paragraph's own leading spaces stay on its first line.
    struct Word {
        size_t start, end;
    };
    std::vector<Word> words;
    for (size_t k = 0; k < text.size();) {
        if (IsSpace(text[k])) {
            ++k;
            continue;
        }
        size_t end = k;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        words.push_back({k, end});
        k = end;
    }
    // A paragraph of spaces alone still gives one line, with its full width.
    if (words.empty()) {
        push(0, text.size());
        return result;
    }

    // The open line is lineStart..lineEnd and is pushed only when a word does not fit. With
    // advances of 10 and a maximum of 45, "aa bb" needs 50, so it becomes 0..2 and 3..5, and the
    // space at 2 belongs to neither line.
    size_t lineStart = 0;
    bool lineHasWord = false;
    size_t lineEnd = 0;
    for (size_t w = 0; w < words.size(); ++w) {
        Word word = words[w];
        if (lineHasWord && width(lineStart, word.end) <= maxWidth) {
            lineEnd = word.end;
            continue;
        }
        if (lineHasWord) push(lineStart, lineEnd);
        size_t from = lineHasWord ? word.start : 0;
        // A word wider than a whole line is cut between characters that carry an advance (never before a mark).
        while (width(from, word.end) > maxWidth) {
            // At least one character is taken, so the loop advances even when the line is narrower
            // than that. Five characters of 10 with a maximum of 25 are cut into 2, 2 and 1.
            size_t cut = from + 1;
            while (cut < word.end && (advances[cut] == 0 || width(from, cut + 1) <= maxWidth)) ++cut;
            // Nothing left to cut off: the rest stays whole and may be wider than the line.
            if (cut >= word.end) break;
            result.splitWord = true;
            push(from, cut);
            from = cut;
        }
        // The tail of a cut word opens a line that following words may still join.
        lineStart = from;
        lineEnd = word.end;
        lineHasWord = true;
    }
    // There is at least one word here, so a last line is always open; spaces after its final word
    // are left out.
    push(lineStart, lineEnd);
    return result;
}

}  // namespace vorn::text
