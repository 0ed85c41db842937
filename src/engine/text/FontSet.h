#pragma once
// The two faces the text engine draws with, found along a search path. The Arabic face has no Latin letters,
// '+' or '/', so every character is given the face that draws it.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::text {

struct FontConfig {
    // Folders searched in order for each font file.
    std::vector<std::filesystem::path> searchPaths{"/usr/share/fonts/truetype/noto"};
    std::string arabicFont = "NotoSansArabic-Bold.ttf";
    std::string latinFont = "NotoSans-Bold.ttf";
};

enum class FaceId : uint8_t { Arabic = 0, Latin = 1 };
inline constexpr int FaceCount = 2;

class FontSet {
  public:
    // Nothing, and `error` names the missing or unreadable file and the folders searched, when a face cannot load.
    static std::unique_ptr<FontSet> Open(const FontConfig& config, std::string& error);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    FT_Library Library() const { return library; }
    FT_Face Face(FaceId id) const { return faces[static_cast<int>(id)]; }

    // Both faces are scaled to this em size in pixels (FreeType keeps one size per face).
    void SetSize(float pixels);

    // A face for every character: Arabic script and Persian digits take the Arabic face, the rest the Latin one;
    // spaces and controls follow the character before them (the one after, at the start). When the chosen face
    // lacks a character the other face draws it if it can.
    std::vector<FaceId> ChooseFaces(std::u32string_view text) const;

    // The ink of both faces' tallest and deepest letters, as fractions of the em, so that no line is clipped.
    float AscentEm() const { return ascentEm; }
    float DescentEm() const { return descentEm; }

  private:
    FontSet() = default;
    bool Load(const FontConfig& config, FaceId id, const std::string& file, std::string& error);
    void MeasureInk();

    FT_Library library = nullptr;
    std::array<FT_Face, FaceCount> faces{};
    float ascentEm = 1, descentEm = 0.5f;
    float size = 0;
};

}  // namespace vorn::text
