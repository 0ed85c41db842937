#include "engine/widgets/Label.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/text/Digits.h"

namespace vorn {
namespace {
text::TextEngine* textEngine = nullptr;

// Pixel scales come in steps of a quarter octave around the resting scale, so a label that grows or shrinks in
// an animation is rendered again only a few times.
float Stepped(float ratio) {
    if (!(ratio > 0)) return 1;
    return std::pow(2.0f, std::round(std::log2(ratio) * 4) / 4);
}
}  // namespace

Label::Label() {
    raycastTarget = false;
}

Label::~Label() {
    if (texture) SDL_DestroyTexture(texture);
}

void Label::SetEngine(text::TextEngine* engine) {
    textEngine = engine;
}
text::TextEngine* Label::Engine() {
    return textEngine;
}

std::string Label::ShownText() const {
    if (!localizeDigits) return source;
    if (!richText) return text::LocalizeDigits(source, digitLocale);
    // Digits inside markup (<color=#1E90FF>) are the markup's, not the player's: they stay as they are.
    std::string shown;
    size_t at = 0;
    while (at < source.size()) {
        size_t open = source.find('<', at);
        if (open == std::string::npos) open = source.size();
        shown += text::LocalizeDigits(std::string_view(source).substr(at, open - at), digitLocale);
        if (open == source.size()) break;
        size_t close = source.find('>', open);
        if (close == std::string::npos) close = source.size() - 1;
        shown.append(source, open, close - open + 1);
        at = close + 1;
    }
    return shown;
}

text::TextStyle Label::StyleAt(float k) const {
    text::TextStyle style;
    style.fontSize = fontSize * k;
    style.autoSize = autoSize;
    style.minFontSize = minFontSize * k;
    style.maxFontSize = maxFontSize * k;
    style.color = colors::White;  // tinted when drawn; spans keep their own colours
    style.outlineColor = outlineColor;
    style.outlineWidth = outlineWidth * k;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    style.wrap = wrap;
    style.richText = richText;
    style.lineSpacing = lineSpacing;
    style.direction = direction;
    return style;
}

const std::string& Label::Shown() const {
    auto& memo = shownMemo;
    if (!memo.valid || memo.localize != localizeDigits || memo.source != source ||
        (localizeDigits && memo.locale != digitLocale)) {
        memo.shown = ShownText();
        memo.source = source;
        memo.locale = digitLocale;
        memo.localize = localizeDigits;
        memo.valid = true;
    }
    return memo.shown;
}

Vector2 Label::PreferredSize(float width) const {
    if (!textEngine) return GetObject().Size();
    constexpr float k = 2;  // measure at a fixed, fine scale
    const std::string& shown = Shown();
    text::TextStyle style = StyleAt(k);
    int box = static_cast<int>(std::ceil(width * k));
    auto& memo = measureMemo;
    if (memo.engine != textEngine || memo.width != box || !(memo.style == style) || memo.shown != shown) {
        text::TextMeasure m = textEngine->Measure(shown, style, box);
        memo = {textEngine, shown, style, box, {m.width / k, m.height / k}};
    }
    return memo.size;
}

void Label::Draw(DrawContext& context) {
    Matrix4 m;
    float k = 0;
    if (!Upload(context, m, k)) return;
    Object& o = GetObject();
    Rect local = o.HasRect() ? o.LocalRect() : Rect{-2, -0.5f, 4, 1};
    const text::TextImage& image = cache.Image();
    Rect drawn{local.x, local.YMax() - image.height / k, image.width / k, image.height / k};
    context.renderer.DrawTexture(texture, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)},
                                 drawn, m, color.WithAlpha(color.a * context.alpha), pixelsId);
}

void Label::Prepare(DrawContext& context) {
    Matrix4 m;
    float k = 0;
    Upload(context, m, k);
}

bool Label::Upload(DrawContext& context, Matrix4& m, float& k) {
    if (!textEngine || source.empty()) return false;
    Object& o = GetObject();
    m = context.toScreen * o.WorldMatrix();
    Rect local = o.HasRect() ? o.LocalRect() : Rect{-2, -0.5f, 4, 1};
    float full = context.PixelsPerUnit(m);
    float base = full;
    if (Canvas* canvas = o.GetInParent<Canvas>())
        base = canvas->ScaleFactor();
    else if (Camera* camera = Camera::Main())
        base = camera->PixelsPerUnit();
    k = base * Stepped(full / base);
    int w = static_cast<int>(std::ceil(local.width * k)), h = static_cast<int>(std::ceil(local.height * k));
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    SDL_Renderer* sdl = context.renderer.Sdl();
    if (textureOwner != sdl) {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
        textureOwner = sdl;
        uploaded = -1;
    }
    // The pixels went once uploaded (the texture holds them): a texture made anew renders them again.
    if (!texture && !cache.HasPixels()) cache.Invalidate();
    const text::TextStyle style = StyleAt(k);
    // A text rendered ahead is charged what it cost: its pixels, and the glyphs and lines it was the first to
    // need, which cost far more than the pixels (a page's first texts bring most of its glyphs).
    Preparing* charged = nullptr;
    text::TextCacheStats before;
    if (Preparing* preparing = context.preparing; preparing && !cache.Current(Shown(), style, w, h)) {
        // Texts ahead of their first frame are rendered a few a pass: the first always, then while pixels remain.
        const long pixels = static_cast<long>(w) * h;
        if (preparing->renderedText && pixels > preparing->textPixels) {
            ++preparing->unready;
            return false;
        }
        preparing->renderedText = true;
        preparing->textPixels -= pixels;
        if (preparing->alternates) charged = preparing;  // a held page's share counts its new glyphs too
        before = textEngine->CacheStats();
    }
    cache.Update(*textEngine, Shown(), style, w, h);
    if (charged) {
        const text::TextCacheStats after = textEngine->CacheStats();
        charged->textPixels -= kNewGlyphPixels * (after.glyphMisses - before.glyphMisses) +
                               kNewLinePixels * (after.shapeMisses - before.shapeMisses);
    }
    const text::TextImage& image = cache.Image();
    if (image.width <= 0 || image.height <= 0) return false;
    if (uploaded != cache.Revision() || !texture) {
        int tw = 0, th = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (!texture || tw != image.width || th != image.height) {
            if (texture) SDL_DestroyTexture(texture);
            texture =
                SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
            if (!texture) return false;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        uploaded = cache.Revision();
        pixelsId = Renderer::NewPixelsId();
        cache.ReleasePixels();
    }
    return true;
}

}  // namespace vorn
