/*
 * Turns a text of mixed direction, script and face into one list of positioned glyphs running left
 * to right. Shape answers from a cache; on a miss ShapeUncached picks a face and a script for each
 * character, has FriBidi compute embedding levels, orders the level runs visually, and shapes each
 * uniform piece with HarfBuzz. One HarfBuzz buffer is reused for all pieces, and the faces' size
 * is shared with the FontSet's other users, so UseSize must run before any shaping.
 */
#include "engine/text/Shaper.h"

#include <fribidi.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/Log.h"

namespace vorn::text {

namespace {

// Brackets in pairs, sorted, each opening one at an even index: a bracket takes the script of the text around
// its opening one.
constexpr std::array<char32_t, 34> PairedBrackets = {
    0x0028, 0x0029, 0x003C, 0x003E, 0x005B, 0x005D, 0x007B, 0x007D, 0x00AB, 0x00BB, 0x2018, 0x2019,
    0x201C, 0x201D, 0x2039, 0x203A, 0x3008, 0x3009, 0x300A, 0x300B, 0x300C, 0x300D, 0x300E, 0x300F,
    0x3010, 0x3011, 0x3014, 0x3015, 0x3016, 0x3017, 0x3018, 0x3019, 0x301A, 0x301B};

int BracketIndex(char32_t c) {
    // The binary search relies on the table being sorted. "(" gives 0 and ")" gives 1, so an odd
    // index minus one is the matching opening bracket.
    auto found = std::lower_bound(PairedBrackets.begin(), PairedBrackets.end(), c);
    return found != PairedBrackets.end() && *found == c ? static_cast<int>(found - PairedBrackets.begin()) : -1;
}

// Each character's script: common and inherited characters (spaces, digits, punctuation, marks) take the script
// of the text before them (a closing bracket that of its opening one), and at the start the script after them.
std::vector<hb_script_t> ResolveScripts(std::u32string_view text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    for (size_t i = 0; i < text.size(); ++i) scripts[i] = hb_unicode_script(unicode, text[i]);
    struct Open {
        hb_script_t script;
        int bracket;
    };
    std::vector<Open> open;
    int lastStrong = -1, lastSet = -1;
    hb_script_t lastScript = HB_SCRIPT_INVALID;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        // A common character at the very start fails this test and lands in the last branch, where
        // it keeps the common script until the backward pass below.
        if (scripts[i] == HB_SCRIPT_COMMON && lastStrong != -1) {
            int bracket = BracketIndex(text[i]);
            if (bracket >= 0 && bracket % 2 == 0) {
                scripts[i] = lastScript;
                // In an Arabic text, the bracket opening "(abc)" takes the Arabic script and is
                // remembered with it, so the closing one can return to Arabic after the Latin
                // letters.
                open.push_back({scripts[i], bracket});
            } else if (bracket >= 0) {
                while (!open.empty() && open.back().bracket != bracket - 1) open.pop_back();
                if (!open.empty()) {
                    scripts[i] = open.back().script;
                    // Text after the closing bracket continues in the outer script, not in that of
                    // the bracketed words.
                    lastScript = scripts[i];
                } else {
                    scripts[i] = lastScript;
                }
            } else {
                scripts[i] = lastScript;
            }
            lastSet = i;
        } else if (scripts[i] == HB_SCRIPT_INHERITED && lastStrong != -1) {
            scripts[i] = lastScript;
            lastSet = i;
        } else {
            for (int j = lastSet + 1; j < i; ++j) scripts[j] = scripts[i];
            lastScript = scripts[i];
            lastStrong = i;
            lastSet = i;
        }
    }
    // Running backwards lets a script spread over several leading characters: in "5 " before an
    // Arabic letter, first the space and then the 5 become Arabic. A text with no script of its
    // own stays common.
    for (int i = static_cast<int>(text.size()) - 2; i >= 0; --i) {
        if (scripts[i] == HB_SCRIPT_INHERITED || scripts[i] == HB_SCRIPT_COMMON) scripts[i] = scripts[i + 1];
    }
    return scripts;
}

// A stretch of neighbouring characters in logical order with one level; even levels read left to
// right, odd ones right to left.
struct LevelRun {
    size_t start, length;
    FriBidiLevel level;
};

// Runs of one embedding level in visual order: trailing spaces take the paragraph's level, then from the highest
// level down to the lowest odd one every stretch of runs at that level or above is reversed.
std::vector<LevelRun> VisualRuns(const std::vector<FriBidiCharType>& types, std::vector<FriBidiLevel>& levels,
                                 FriBidiParType base) {
    // Without this, spaces at the end of the text could keep the level of the words before them
    // and appear in the middle of the line.
    for (size_t i = levels.size(); i > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i - 1]); --i) {
        levels[i - 1] = FRIBIDI_DIR_TO_LEVEL(base);
    }
    std::vector<LevelRun> runs;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (runs.empty() || runs.back().level != levels[i]) {
            runs.push_back({i, 1, levels[i]});
        } else {
            ++runs.back().length;
        }
    }
    // If no level is odd, lowestOdd stays at 127 and the reversal below does not run.
    FriBidiLevel highest = 0, lowestOdd = 127;
    for (const LevelRun& run : runs) {
        highest = std::max(highest, run.level);
        if (run.level % 2 == 1) lowestOdd = std::min(lowestOdd, run.level);
    }
    // Only whole runs change places; the characters inside a run are put in order by shaping. With
    // levels 1, 2, 1 for Arabic, number, Arabic, level 2 reverses the number's run alone, which
    // changes nothing, and level 1 reverses all three, so the last Arabic run comes first from the
    // left.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < runs.size() && runs[end].level >= level) ++end;
            std::reverse(runs.begin() + static_cast<ptrdiff_t>(i), runs.begin() + static_cast<ptrdiff_t>(end));
            i = end;
        }
    }
    return runs;
}

}  // namespace

size_t ShapeKeyHash::operator()(const ShapeKey& key) const {
    size_t hash = std::hash<std::u32string>()(key.text);
    // Size and direction share one number: 32 pixels are 2048, hashed as 4096 left to right and
    // 4097 right to left.
    hash ^= std::hash<int32_t>()(key.size26 * 2 + (key.rightToLeft ? 1 : 0)) + 0x9E3779B97F4A7C15ull + (hash << 6);
    return hash;
}

Shaper::Shaper(FontSet& fonts) : fonts(fonts), buffer(hb_buffer_create()) {
    for (int face = 0; face < FaceCount; ++face) {
        // Each HarfBuzz font holds its own reference to the face, released by hb_font_destroy. The
        // array is indexed by the FaceId values, so the loop's order must match them.
        shapingFonts[face] = hb_ft_font_create_referenced(fonts.Face(static_cast<FaceId>(face)));
    }
    languages[static_cast<int>(FaceId::Arabic)] = hb_language_from_string("fa", -1);  // Persian forms
    languages[static_cast<int>(FaceId::Latin)] = hb_language_get_default();
}

Shaper::~Shaper() {
    for (hb_font_t* font : shapingFonts) hb_font_destroy(font);
    hb_buffer_destroy(buffer);
}

std::shared_ptr<const ShapedRun> Shaper::Shape(std::u32string_view text, float size, bool rightToLeft) {
    // The size is rounded to 1/64 pixel, as FontSet::SetSize does, so sizes that shape alike share
    // an entry.
    ShapeKey key{std::u32string(text), static_cast<int32_t>(std::lround(size * 64)), rightToLeft};
    if (auto found = cache.find(key); found != cache.end()) {
        ++hits;
        return found->second;
    }
    ++misses;
    auto run = ShapeUncached(text, size, rightToLeft);
    // Clearing before the insertion keeps the cache within MaxRuns. Runs already handed out stay
    // alive through their shared pointers.
    if (cache.size() >= MaxRuns) cache.clear();
    cache.emplace(std::move(key), run);
    return run;
}

void Shaper::UseSize(float size) {
    // Called even when fontSize26 already matches, because a GlyphCache on the same FontSet may
    // have left the faces at another size.
    fonts.SetSize(size);
    auto size26 = static_cast<int32_t>(std::lround(size * 64));
    if (size26 == fontSize26) return;
    // The shaping fonts read their scale from the faces' size; their kept advances go with it.
    for (hb_font_t* font : shapingFonts) hb_ft_font_changed(font);
    fontSize26 = size26;
}

std::shared_ptr<const ShapedRun> Shaper::ShapeUncached(std::u32string_view text, float size, bool rightToLeft) {
    auto run = std::make_shared<ShapedRun>();
    // Returning here also guarantees that the code below has at least one character and one level
    // run.
    if (text.empty()) return run;
    UseSize(size);
    // Faces, scripts, types and levels all hold one entry per character and share the text's
    // indices.
    std::vector<FaceId> faces = fonts.ChooseFaces(text);
    std::vector<hb_script_t> scripts = ResolveScripts(text);

    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars, length, types.data());
    // Bracket types are derived from the bidi types, so those must be filled first.
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // A result of 0 means failure. The run returned then has no glyphs, and Shape caches it like
    // any other.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0) {
        log::Error("Shaper - Shape - Bidi levels failed for a text of {} characters", text.size());
        return run;
    }

    // Each level run is cut where the face or the script changes, walking in its own direction; each piece is
    // shaped in the context of the whole text.
    auto shapePiece = [&](size_t start, size_t count, bool backward) {
        FaceId face = faces[start];
        hb_buffer_clear_contents(buffer);
        // The buffer gets the whole text but only start..start+count is shaped. Arabic letters at
        // a piece's edge can thus take their joined forms from neighbours in another piece, and
        // clusters are indices into the whole text.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                            static_cast<unsigned>(start), static_cast<int>(count));
        hb_buffer_set_script(buffer, scripts[start]);
        hb_buffer_set_language(buffer, languages[static_cast<int>(face)]);
        hb_buffer_set_direction(buffer, backward ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
        // The piece must be uniform, as its face and script are read from its first character
        // alone.
        hb_shape(shapingFonts[static_cast<int>(face)], buffer, nullptr, 0);
        unsigned count2 = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count2);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count2; ++i) {
            ShapedGlyph shaped;
            shaped.face = face;
            // After shaping, this HarfBuzz field holds a glyph index, no longer a character.
            shaped.glyph = infos[i].codepoint;
            shaped.xAdvance = positions[i].x_advance;
            shaped.xOffset = positions[i].x_offset;
            shaped.yOffset = positions[i].y_offset;
            shaped.cluster = infos[i].cluster;
            run->glyphs.push_back(shaped);
            // Pieces arrive in visual order, so adding their advances gives the width of the whole
            // run.
            run->width += positions[i].x_advance;
        }
    };
    auto same = [&](size_t a, size_t b) { return faces[a] == faces[b] && scripts[a] == scripts[b]; };
    run->glyphs.reserve(text.size());
    for (const LevelRun& level : VisualRuns(types, levels, base)) {
        bool backward = FRIBIDI_LEVEL_IS_RTL(level.level);
        if (backward) {
            // HarfBuzz returns right-to-left glyphs already ordered from left to right, so the
            // piece that is last in the text has to be appended first. With faces A A L L A at
            // 0..5, the pieces are 4..5, then 2..4, then 0..2.
            size_t end = level.start + level.length;  // pieces from the run's end towards its start
            for (size_t k = end; k > level.start; --k) {
                if (!same(k - 1, end - 1)) {
                    shapePiece(k, end - k, true);
                    end = k;
                }
            }
            // The loop shapes a piece only on meeting a change, so the one nearest the start is
            // still open here.
            shapePiece(level.start, end - level.start, true);
        } else {
            // The mirror case: pieces go from the start onwards, and the last one is shaped after
            // the loop.
            size_t start = level.start;
            for (size_t k = level.start; k < level.start + level.length; ++k) {
                if (!same(k, start)) {
                    shapePiece(start, k - start, false);
                    start = k;
                }
            }
            shapePiece(start, level.start + level.length - start, false);
        }
    }
    return run;
}

}  // namespace vorn::text
