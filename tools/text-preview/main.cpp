// Renders a few sample texts over coloured backgrounds into PNG files:
//   vorn_text_preview OUTPUT_FOLDER [FONT_FOLDER]
// Renders every entry of the text tables in every locale at a few sizes and styles, one line per image with a
// hash of its pixels, so two builds can be compared pixel for pixel (and writes the pictures named in a list):
//   vorn_text_preview --tables TEXT_FOLDER OUTPUT_FILE [PNG_FOLDER NAME...]
// Renders a label whose digits change, the given number of times, for timing one render:
//   vorn_text_preview --clock COUNT
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "engine/text/TextEngine.h"

namespace {

using namespace vorn;
using namespace vorn::text;

// Draws the text image over a solid background (and a thin frame marking the box) and saves it.
bool Save(const TextImage& image, Color background, const std::filesystem::path& file) {
    // The margin leaves room for the frame, drawn one pixel outside the text box so that it hides
    // none of the text.
    constexpr int Margin = 8;
    int width = image.width + 2 * Margin, height = image.height + 2 * Margin;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by pitch because SDL may pad them. RGBA32 stores the bytes as R, G,
            // B, A in memory on any byte order.
            uint8_t* out = pixels + y * surface->pitch + x * 4;
            bool frame =
                (x == Margin - 1 || x == Margin + image.width || y == Margin - 1 || y == Margin + image.height);
            float r = background.r, g = background.g, b = background.b;
            if (frame) r = g = b = 0.5f;
            int ix = x - Margin, iy = y - Margin;
            // In the margin ix or iy is negative or past the image, so this test must come before
            // the pixel lookup.
            if (ix >= 0 && iy >= 0 && ix < image.width && iy < image.height) {
                const uint8_t* in = &image.pixels[(static_cast<size_t>(iy) * image.width + ix) * 4];
                float a = in[3] / 255.0f;
                // Blends straight, not premultiplied, colour over the background. A value of 255
                // with alpha 128 over 0.2 gives about 0.602, stored as 153.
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

// Folds in the pixel bytes alone, not the width or height, with unsigned overflow wrapping as FNV
// expects. An image with no pixels gives the starting constant.
uint64_t HashPixels(const TextImage& image) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (uint8_t byte : image.pixels) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// Walks locale, table, key and variant in nested loops and writes one line per render. Two outputs
// can be compared line by line because the keys are sorted and the variants have a fixed order.
int RenderTables(TextEngine& engine, int argc, char** argv) {
    if (argc < 4) return 2;
    Localization texts;
    std::string error;
    // A load error is reported but doesn't stop the run; whatever Find can still return is
    // rendered.
    if (!texts.LoadFolder(argv[2], error)) std::fprintf(stderr, "%s\n", error.c_str());
    // Picture names start at argv[5]. The min keeps the range valid when fewer arguments are
    // given: with argc = 4 both ends are argv + 4 and the set is empty.
    std::set<std::string> wanted(argv + std::min(argc, 5), argv + argc);
    std::ofstream out(argv[3]);
    struct Variant {
        const char* name;
        TextStyle style;
        int width, height;
    };
    std::vector<Variant> variants;
    // Three variants at each of four sizes, plus the autosize one below, make 13 images per key.
    for (float size : {14.0f, 22.0f, 30.0f, 48.0f}) {
        TextStyle plain;
        plain.fontSize = size;
        variants.push_back({"plain", plain, 420, 160});
        TextStyle start = plain;
        start.hAlign = HAlign::Start;
        start.vAlign = VAlign::Top;
        start.richText = true;
        start.color = colors::Ink;
        variants.push_back({"start-rich", start, 260, 240});
        TextStyle outlined = plain;
        // The outline grows with the font, from 1.4 at size 14 to 4.8 at size 48.
        outlined.outlineWidth = size / 10;
        outlined.wrap = false;
        variants.push_back({"outline", outlined, 600, 90});
    }
    TextStyle fit;
    fit.autoSize = true;
    fit.minFontSize = 10;
    fit.maxFontSize = 48;
    variants.push_back({"autosize", fit, 300, 90});
    int count = 0;
    for (const std::string& code : texts.Locales()) {
        // Selected before any lookup, so that Find and LocalizeDigits below work under the locale
        // whose file is being scanned.
        texts.SelectLocale(code);
        for (const char* table : {"UI", "QUEST", "DEVELOP"}) {
            std::vector<std::string> keys;
            // Every key of the table, in a fixed order.
            std::string tableFile = std::string(argv[2]) + "/" + table + "." + code + ".json";
            if (!std::filesystem::exists(tableFile)) continue;
            std::ifstream in(tableFile);
            std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Every quoted string that is a key of the table (keys hold no escapes).
            for (size_t at = json.find('"'); at != std::string::npos;) {
                // Starts after the opening quote and looks for the closing one. A backslash skips
                // two characters, so an escaped quote inside a value doesn't end the string early.
                size_t end = at + 1;
                while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
                if (end >= json.size()) break;
                std::string key = json.substr(at + 1, end - at - 1);
                // The scan meets values as well as keys, and this lookup drops strings that aren't
                // keys. A value that happens to equal a key passes too, as a duplicate removed
                // below.
                if (texts.Find(table, key)) keys.push_back(key);
                at = json.find('"', end + 1);
            }
            // Sorting comes first because unique only removes neighbours that are equal.
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            for (const std::string& key : keys) {
                // The list holds only keys that Find accepted under this locale, so its result can
                // be dereferenced here.
                std::string text = texts.LocalizeDigits(*texts.Find(table, key));
                for (const Variant& variant : variants) {
                    TextImage image = engine.Render(text, variant.style, variant.width, variant.height);
                    char name[256];
                    // The name doubles as the picture's file name and as what the caller lists, in
                    // the form en.UI.KEY.outline.22. Autosize has no fixed size and ends in 0.
                    std::snprintf(name, sizeof name, "%s.%s.%s.%s.%.0f", code.c_str(), table, key.c_str(), variant.name,
                                  variant.style.autoSize ? 0.0f : variant.style.fontSize);
                    // Only the hash is in hex. Without the switch back to dec the line count would
                    // be printed in hex too.
                    out << name << ' ' << std::hex << HashPixels(image) << std::dec << ' ' << image.lineCount << ' '
                        << image.usedFontSize << ' ' << image.overflow << '\n';
                    if (wanted.count(name) && argc > 4) {
                        Save(image, Color::Rgb(0x24306B),
                             std::filesystem::path(argv[4]) / (std::string(name) + ".png"));
                    }
                    ++count;
                }
            }
        }
    }
    std::printf("%d images\n", count);
    return 0;
}

// A countdown label in the look of the game's clock: every render is a new text.
int RenderClock(TextEngine& engine, int count) {
    TextStyle style;
    style.fontSize = 30;
    style.outlineWidth = 2;
    Localization texts;
    // Gives the locale an empty table before it is selected, so the clock needs no text folder.
    texts.SetTable("UI", "fa-IR", {});
    texts.SelectLocale("fa-IR");
    auto start = std::chrono::steady_clock::now();
    uint64_t hash = 0;
    for (int i = 0; i < count; ++i) {
        // Counts down from 59:59 at i = 0 to 00:00 at i = 3599, then starts again, so texts repeat
        // after 3600 renders.
        int seconds = 3599 - i % 3600;
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
        // The measured time covers digit conversion and hashing as well as the render. The
        // combined hash lets two runs with the same count be compared.
        hash ^= HashPixels(engine.Render(texts.LocalizeDigits(clock), style, 140, 50));
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The max avoids dividing by zero when the count is 0.
    std::printf("%d renders, %.3f ms each (%llx)\n", count, ms / std::max(count, 1),
                static_cast<unsigned long long>(hash));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [FONT_FOLDER]\n", argv[0]);
        return 2;
    }
    std::string mode = argv[1];
    bool tables = mode == "--tables", clock = mode == "--clock";
    FontConfig config;
    // In the other two modes argv[2] is the text folder or the count, so it must not be taken as a
    // font folder.
    if (argc > 2 && !tables && !clock) config.searchPaths = {argv[2]};
    std::string error;
    auto engine = TextEngine::Create(config, error);
    if (!engine) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Both modes leave before the code below, which would treat argv[1] as an output folder and
    // create it.
    if (tables) return RenderTables(*engine, argc, argv);
    if (clock) return RenderClock(*engine, argc > 2 ? std::atoi(argv[2]) : 100);
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Color dark = Color::Rgb(0x24306B);
    bool ok = true;

    TextStyle mixed;
    mixed.fontSize = 30;
    mixed.color = colors::White;
    // The &= doesn't short-circuit, so the remaining pictures are still written after one fails,
    // and the failure is kept for the exit code.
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
    // The first piece is made a std::string because two plain literals can't be joined with +.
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
    // Keeps the look of the spans sample but turns rich text off, to show how a colour tag inside
    // the text is drawn then.
    TextStyle raw = spans;
    raw.richText = false;
    ok &= Save(engine->Render("<color=#FF0000>علی</color>", raw, 600, 60), dark, out / "raw-markup.png");

    // Same size range and box as the autosize variant in RenderTables, so the two can be compared.
    TextStyle fit;
    fit.autoSize = true;
    fit.minFontSize = 10;
    fit.maxFontSize = 48;
    const std::string task = std::string("برای گرفتن جایزهٔ بزرگ این هفته، ") +
                             "همهٔ مأموریت‌های روزانه را کامل کن";
    ok &= Save(engine->Render(task, fit, 300, 90), dark, out / "autosize.png");
    return ok ? 0 : 1;
}
