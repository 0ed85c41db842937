// Renders a few sample texts over coloured backgrounds into PNG files:
//   vorn_text_preview OUTPUT_FOLDER [FONT_FOLDER]
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/text/TextEngine.h"

namespace {

using namespace vorn;
using namespace vorn::text;

// Draws the text image over a solid background (and a thin frame marking the box) and saves it.
bool Save(const TextImage& image, Color background, const std::filesystem::path& file) {
    constexpr int Margin = 8;
    int width = image.width + 2 * Margin, height = image.height + 2 * Margin;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* out = pixels + y * surface->pitch + x * 4;
            bool frame =
                (x == Margin - 1 || x == Margin + image.width || y == Margin - 1 || y == Margin + image.height);
            float r = background.r, g = background.g, b = background.b;
            if (frame) r = g = b = 0.5f;
            int ix = x - Margin, iy = y - Margin;
            if (ix >= 0 && iy >= 0 && ix < image.width && iy < image.height) {
                const uint8_t* in = &image.pixels[(static_cast<size_t>(iy) * image.width + ix) * 4];
                float a = in[3] / 255.0f;
                r = in[0] / 255.0f * a + r * (1 - a);
                g = in[1] / 255.0f * a + g * (1 - a);
                b = in[2] / 255.0f * a + b * (1 - a);
            }
            out[0] = static_cast<uint8_t>(r * 255 + 0.5f);
            out[1] = static_cast<uint8_t>(g * 255 + 0.5f);
            out[2] = static_cast<uint8_t>(b * 255 + 0.5f);
            out[3] = 255;
        }
    }
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::printf("%s: %d lines, size %.0f%s\n", file.c_str(), image.lineCount, image.usedFontSize,
                image.overflow ? ", overflow" : "");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [FONT_FOLDER]\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    FontConfig config;
    if (argc > 2) config.searchPaths = {argv[2]};
    std::string error;
    auto engine = TextEngine::Create(config, error);
    if (!engine) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Color dark = Color::Rgb(0x24306B);
    bool ok = true;

    TextStyle mixed;
    mixed.fontSize = 30;
    mixed.color = colors::White;
    ok &= Save(
        engine->Render("زمان باقی‌مانده ۰۱:۴۲ از Level 24 با امتیاز +40 و 3/5 ستاره",
                       mixed, 900, 60),
        dark, out / "mixed.png");
    ok &= Save(engine->Render("رکورد 01:42 در مرحله X3 بود؛ پیش‌بینی: ۶۰٪", mixed, 900, 60),
               dark, out / "mixed-ascii.png");

    TextStyle paragraph;
    paragraph.fontSize = 26;
    paragraph.hAlign = HAlign::Start;
    paragraph.vAlign = VAlign::Top;
    paragraph.color = colors::Ink;
    const std::string story = std::string("ورم‌ها را با کشیدن سر یا دمشان ") +
                              "در مسیرها جابه‌جا کن تا پیش از " +
                              "پایان زمان به سوراخ هم‌رنگ خودشان " +
                              "برسند. هر مرحله ۶۰ ثانیه وقت دارد " +
                              "و با بوستر Timer می‌توانی ۱۵ ثانیه " +
                              "بیشتر بگیری؛ گیج، ژاله، چای و " + "پژواک را فراموش نکن.";
    ok &= Save(engine->Render(story, paragraph, 420, 300), colors::Cream, out / "paragraph.png");

    TextStyle title;
    title.fontSize = 56;
    title.outlineWidth = 4;
    title.outlineColor = colors::Ink;
    ok &= Save(engine->Render("آفرین! +۴۰", title, 420, 110), Color::Rgb(0xE94B5B), out / "title.png");

    TextStyle spans;
    spans.fontSize = 30;
    spans.richText = true;
    ok &= Save(
        engine->Render("<color=#FFD54A>۵۰۰ سکه</color> و <color=#7CE07C>۳ قلب</color> جایزه گرفتی!", spans, 600, 60),
        dark, out / "spans.png");
    TextStyle raw = spans;
    raw.richText = false;
    ok &= Save(engine->Render("<color=#FF0000>علی</color>", raw, 600, 60), dark, out / "raw-markup.png");

    TextStyle fit;
    fit.autoSize = true;
    fit.minFontSize = 10;
    fit.maxFontSize = 48;
    const std::string task = std::string("برای گرفتن جایزهٔ بزرگ این هفته، ") +
                             "همهٔ مأموریت‌های روزانه را کامل کن";
    ok &= Save(engine->Render(task, fit, 300, 90), dark, out / "autosize.png");
    return ok ? 0 : 1;
}
