/*
 * Opens both faces or neither: each font file is looked up along the search path, the ink of the
 * sample letters is measured once in unscaled font units, and a starting size is set. From then on
 * only SetSize changes the set, and everyone using these faces sees the new size, so a caller sets
 * the size it needs right before shaping or loading glyphs. ChooseFaces asks only which characters
 * a face has, so it does not depend on the size.
 */
#include "engine/text/FontSet.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/text/Unicode.h"

namespace vorn::text {

namespace {

// Letters that reach highest and lowest in each face; the line box is made to hold them.
constexpr std::u32string_view ArabicSamples = U"\u0622\u06AF\u0637\u0644\u062C\u0639\u06CC\u067E\u0651\u0650";
constexpr std::u32string_view LatinSamples = U"\u00C9\u00C5|jgy()";
// Room above and below the measured ink for stacked marks and antialiasing.
constexpr float AscentPadEm = 0.06f;
constexpr float DescentPadEm = 0.1f;

}  // namespace

std::unique_ptr<FontSet> FontSet::Open(const FontConfig& config, std::string& error) {
    // Owned from the start, so an early return runs the destructor on whatever was opened by then.
    std::unique_ptr<FontSet> set(new FontSet());
    if (FT_Init_FreeType(&set->library) != 0) {
        error = "FreeType could not start";
        return nullptr;
    }
    if (!set->Load(config, FaceId::Arabic, config.arabicFont, error)) return nullptr;
    if (!set->Load(config, FaceId::Latin, config.latinFont, error)) return nullptr;
    set->MeasureInk();
    set->SetSize(32);
    return set;
}

// Faces go before the library: FT_Done_FreeType destroys the faces still open, and their handles
// would dangle.
FontSet::~FontSet() {
    for (FT_Face face : faces) {
        if (face) FT_Done_Face(face);
    }
    if (library) FT_Done_FreeType(library);
}

bool FontSet::Load(const FontConfig& config, FaceId id, const std::string& file, std::string& error) {
    std::string searched;
    for (const std::filesystem::path& folder : config.searchPaths) {
        std::filesystem::path path = folder / file;
        searched += (searched.empty() ? "" : ", ") + folder.string();
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored)) continue;
        FT_Face face = nullptr;
        // The first folder holding the file decides; if FreeType cannot read it there, later
        // folders are not tried.
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            error = "font file " + path.string() + " could not be read";
            return false;
        }
        faces[static_cast<int>(id)] = face;
        return true;
    }
    error = "font file " + file + " was not found in " + (searched.empty() ? "an empty search path" : searched);
    return false;
}

void FontSet::MeasureInk() {
    float ascent = 0, descent = 0;
    auto measure = [&](FaceId id, std::u32string_view samples) {
        FT_Face face = Face(id);
        for (char32_t c : samples) {
            FT_UInt glyph = FT_Get_Char_Index(face, c);
            if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) continue;
            FT_BBox box;
            FT_Outline_Get_CBox(&face->glyph->outline, &box);
            // Dividing by the units per em makes the result hold at every size: a yMax of 1050 in
            // a 1000-unit em gives 1.05, then 1.11 with the pad.
            float em = static_cast<float>(face->units_per_EM);
            ascent = std::max(ascent, static_cast<float>(box.yMax) / em);
            descent = std::max(descent, static_cast<float>(-box.yMin) / em);
        }
    };
    measure(FaceId::Arabic, ArabicSamples);
    measure(FaceId::Latin, LatinSamples);
    if (ascent > 0) ascentEm = ascent + AscentPadEm;
    if (descent > 0) descentEm = descent + DescentPadEm;
}

void FontSet::SetSize(float pixels) {
    if (pixels == size) return;
    size = pixels;
    // FreeType takes 26.6 fixed point, so 32 pixels become 2048. At 72 dpi a point is one pixel,
    // and the width of 0 means the same as the height.
    auto size26 = static_cast<FT_F26Dot6>(std::lround(pixels * 64));
    for (FT_Face face : faces) FT_Set_Char_Size(face, 0, size26, 72, 72);
}

std::vector<FaceId> FontSet::ChooseFaces(std::u32string_view text) const {
    std::vector<FaceId> chosen(text.size(), FaceId::Latin);
    std::vector<bool> decided(text.size(), false);
    for (size_t i = 0; i < text.size(); ++i) {
        Script script = ScriptOf(text[i]);
        if (script == Script::Neutral) continue;
        FaceId preferred = script == Script::Arabic ? FaceId::Arabic : FaceId::Latin;
        FaceId other = preferred == FaceId::Arabic ? FaceId::Latin : FaceId::Arabic;
        // Glyph 0 means the face lacks the character. When both lack it, the preferred face stays.
        if (FT_Get_Char_Index(Face(preferred), text[i]) == 0 && FT_Get_Char_Index(Face(other), text[i]) != 0) {
            preferred = other;
        }
        chosen[i] = preferred;
        decided[i] = true;
    }
    // Neutrals: the face before them, or at the start the first face after them.
    auto first = std::find(decided.begin(), decided.end(), true);
    // The space in " ab" takes the face of the a; a text of neutrals alone is all Latin.
    FaceId carry = first == decided.end() ? FaceId::Latin : chosen[first - decided.begin()];
    for (size_t i = 0; i < text.size(); ++i) {
        if (decided[i]) {
            carry = chosen[i];
        } else {
            chosen[i] = carry;
        }
    }
    return chosen;
}

}  // namespace vorn::text
