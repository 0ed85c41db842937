#pragma once
// A text on screen: shaped, right to left where it should be, wrapped or shrunk to its rectangle, with digits
// in the selected language's form.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/text/CachedTextImage.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"

namespace vorn {

class Label : public Graphic, public PreferredSizeSource {
  public:
    Label();
    ~Label() override;

    // Sizes are in the element's own units (canvas units under a canvas, world units elsewhere).
    float fontSize = 48;
    bool autoSize = false;
    float minFontSize = 24, maxFontSize = 48;
    Color outlineColor = colors::Ink;
    float outlineWidth = 0;
    text::HAlign hAlign = text::HAlign::Center;
    text::VAlign vAlign = text::VAlign::Middle;
    bool wrap = true;
    bool richText = false;  // <color=#RRGGBB> spans; never for what a player typed
    float lineSpacing = 1;
    text::Direction direction = text::Direction::Auto;
    bool localizeDigits = true;  // names that people type stay as typed

    const std::string& Text() const { return source; }
    void SetText(std::string value) { source = std::move(value); }
    // The text as shown: digits in the language's form.
    std::string ShownText() const;

    Vector2 PreferredSize(float width) const override;
    const PreferredSizeSource* AsPreferredSizeSource() const override { return this; }
    void Draw(DrawContext& context) override;
    void Prepare(DrawContext& context) override;

    // The one text engine and the language whose digits the labels show.
    static void SetEngine(text::TextEngine* engine);
    static text::TextEngine* Engine();
    static inline std::string digitLocale = "fa-IR";

  private:
    // What a text rendered ahead costs beyond its pixels, counted as pixels: each glyph it is the first to need
    // (drawn and kept), and each line it is the first to lay out.
    static constexpr long kNewGlyphPixels = 2800, kNewLinePixels = 200;
    text::TextStyle StyleAt(float pixelsPerUnit) const;
    // Renders the text for this context when it changed and uploads it; true when there is a texture to draw, with
    // the label's matrix to the screen and its pixels per unit.
    bool Upload(DrawContext& context, Matrix4& toScreen, float& pixelsPerUnit);
    // ShownText, worked out again only when the text or the language's digits change.
    const std::string& Shown() const;
    std::string source;
    // Asked by the layout of every frame, the shown text and its measure are kept for what they were made of.
    mutable struct {
        std::string source, locale, shown;
        bool localize = false, valid = false;
    } shownMemo;
    mutable struct {
        const text::TextEngine* engine = nullptr;
        std::string shown;
        text::TextStyle style;
        int width = -1;
        Vector2 size{};
    } measureMemo;
    text::CachedTextImage cache;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    int uploaded = -1;
    std::uint64_t pixelsId = 0;  // the uploaded pixels' name (Renderer::NewPixelsId)
};

}  // namespace vorn
