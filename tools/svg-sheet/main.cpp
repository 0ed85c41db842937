// svg-sheet: rasterises SVG art with SDL2_image (the game's own loader) and writes PNG sheets to judge it.
//   svg-sheet sheet <folder> <out.png> [cell] [columns]   every .svg under folder, on a checker, index in out.txt
//   svg-sheet one <file.svg> <width> <height> <out.png>     one file at an exact size
//   svg-sheet mock <art folder> <out.png>                  screens composed from the kit, nine-sliced per slices.json
//   svg-sheet stack <width> <height> <out.png> <file.svg>...  files drawn over each other, each fitted and centred
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Nine-slice insets in SVG units, measured inwards from each side of the art. Kit::Nine scales
// them to pixels. With all four at zero the whole image counts as the stretching middle.
struct Slices {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// SDL hands back the pixels zeroed, so a new canvas starts fully transparent. The blend mode
// matters when the canvas is later a source, as when Mock copies its screens onto the sheet. The
// caller frees the surface.
SDL_Surface* NewCanvas(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

// The viewBox size of an SVG (its aspect decides the fitted raster size).
bool ViewBox(const fs::path& file, float& w, float& h) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Finds the first viewBox written with double quotes and no spaces around the equals sign. Any
    // other spelling counts as having none.
    auto at = text.find("viewBox=\"");
    if (at == std::string::npos) return false;
    float x = 0, y = 0;
    // The 9 skips the characters of viewBox=" so that scanning starts at the first number: "0 0
    // 200 100" gives w = 200 and h = 100. The numbers must be separated by white space, as a comma
    // stops the scan. A failed scan may already have changed w, so callers must not use the sizes
    // after false.
    return std::sscanf(text.c_str() + at + 9, "%f %f %f %f", &x, &y, &w, &h) == 4;
}

// Returns a new RGBA32 surface that the caller frees, or null when the file can't be opened or
// parsed. The loader fits the art inside w x h and keeps its aspect, so the result can be smaller
// than asked on one side. Callers therefore place it by the surface's own w and h.
SDL_Surface* Rasterise(const fs::path& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    // The loader leaves the stream open, so it is closed here, before the null check, to cover the
    // failure path too.
    SDL_RWclose(rw);
    if (!raw) {
        std::fprintf(stderr, "cannot rasterise %s: %s\n", file.c_str(), IMG_GetError());
        return nullptr;
    }
    // One pixel format for all rasters, whatever layout the loader chose. The converted copy is a
    // separate surface, so the raw one can be freed right after.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

// Fits the SVG inside box x box keeping its aspect.
SDL_Surface* RasteriseFit(const fs::path& file, int box) {
    float vw = 1, vh = 1;
    // Resets both sizes because a partly read viewBox may have set one of them. Without a viewBox
    // the art is treated as square.
    if (!ViewBox(file, vw, vh)) vw = vh = 1;
    // The smaller ratio wins, so neither side leaves the box. A 200 x 100 viewBox in a box of 148
    // gives k = 0.74 and a raster of 148 x 74. The clamp to 1 below keeps very thin art from
    // rounding to a zero size.
    float k = std::min(box / vw, box / vh);
    return Rasterise(file, std::max(1, int(vw * k + 0.5f)), std::max(1, int(vh * k + 0.5f)));
}

// The pattern lets transparent parts of the art be told from painted ones. Squares are counted
// from the area's own corner, so each cell of a sheet starts with the same dark square.
void Checker(SDL_Surface* dst, SDL_Rect area, int square) {
    for (int y = 0; y < area.h; y += square) {
        for (int x = 0; x < area.w; x += square) {
            bool dark = ((x / square) + (y / square)) % 2 == 0;
            // Squares at the right and bottom are cut to the area: 156 pixels in squares of 8 end
            // with one only 4 wide.
            SDL_Rect r{area.x + x, area.y + y, std::min(square, area.w - x), std::min(square, area.h - y)};
            SDL_FillRect(dst, &r,
                         dark ? SDL_MapRGB(dst->format, 118, 118, 124) : SDL_MapRGB(dst->format, 142, 142, 148));
        }
    }
}

void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    // SDL takes only the position from this rectangle and writes the clipped result back into it,
    // hence a local copy.
    SDL_Rect d{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &d);
}

void BlitScaled(SDL_Surface* src, SDL_Rect from, SDL_Surface* dst, SDL_Rect to) {
    // Nine produces empty or negative pieces when an inset is zero or the target is narrower than
    // its two corners. They are skipped here.
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    // Equal sizes take the plain blit, so nine-slice corners are copied pixel for pixel without
    // resampling.
    if (from.w == to.w && from.h == to.h) {
        SDL_BlitSurface(src, &from, dst, &to);
    } else {
        SDL_BlitScaled(src, &from, dst, &to);
    }
}

int Sheet(const fs::path& folder, const fs::path& out, int cell, int columns) {
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
        // The extension test is case sensitive, so a file ending in .SVG is left out.
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    }
    // Directory iteration has no fixed order. Sorting gives the same files the same index on each
    // run, which the text index relies on.
    std::sort(files.begin(), files.end());
    if (files.empty()) return std::fprintf(stderr, "no svg under %s\n", folder.c_str()), 1;
    // Rounds up so a part-filled last row gets its space: 17 files in 8 columns make (17 + 7) / 8
    // = 3 rows.
    int rows = int((files.size() + columns - 1) / columns);
    SDL_Surface* sheet = NewCanvas(columns * cell, rows * cell);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 60, 60, 66));
    // The index lies beside the picture with its extension swapped, so out.png gets out.txt.
    std::ofstream index(fs::path(out).replace_extension(".txt"));
    for (size_t i = 0; i < files.size(); ++i) {
        int cx = int(i % columns) * cell, cy = int(i / columns) * cell;
        // The 2 pixel inset on each side lets the sheet's dark fill show as 4 pixel lines between
        // neighbouring cells.
        Checker(sheet, {cx + 2, cy + 2, cell - 4, cell - 4}, 8);
        // Written before rasterising, so a file that fails still has its line and its empty cell,
        // and later indices don't shift.
        index << i << " (row " << i / columns << ", col " << i % columns << ") "
              << fs::relative(files[i], folder).string() << "\n";
        // Taking 12 off the cell leaves at least 6 pixels on each side of the art, 4 of them
        // checker.
        SDL_Surface* img = RasteriseFit(files[i], cell - 12);
        if (!img) continue;
        Blit(img, sheet, cx + (cell - img->w) / 2, cy + (cell - img->h) / 2);
        SDL_FreeSurface(img);
    }
    int rc = IMG_SavePNG(sheet, out.c_str());
    SDL_FreeSurface(sheet);
    return rc == 0 ? 0 : 1;
}

// Draws file into dst stretched to `to` by nine-slicing: corners keep their size, edges and middle stretch.
class Kit {
  public:
    // Reads ui/slices.json, an object that maps a file name to its insets; a side left out counts
    // as 0. If the file can't be opened the list stays empty and Find reports each lookup.
    // Malformed JSON throws from the constructor.
    explicit Kit(fs::path root) : root_(std::move(root)) {
        std::ifstream in(root_ / "ui" / "slices.json");
        if (in) {
            auto j = nlohmann::json::parse(in);
            for (auto& [name, s] : j.items()) {
                slices_.push_back(
                    {name, {s.value("left", 0.f), s.value("right", 0.f), s.value("top", 0.f), s.value("bottom", 0.f)}});
            }
        }
    }

    // pxPerUnit: how many pixels one SVG unit becomes (the corner scale).
    void Nine(SDL_Surface* dst, const std::string& file, SDL_Rect to, float pxPerUnit) {
        fs::path path = root_ / file;
        float vw = 0, vh = 0;
        if (!ViewBox(path, vw, vh)) return;
        // Looked up by the name as passed, not by the full path, because Find compares it with the
        // keys of the JSON.
        Slices s = Find(file);
        // The raster is made at the corner scale, not at the target size. That is what keeps
        // corners in proportion: a 120 x 84 viewBox at 0.5 becomes 60 x 42, whatever the size of
        // the target.
        SDL_Surface* img = Rasterise(path, int(vw * pxPerUnit + 0.5f), int(vh * pxPerUnit + 0.5f));
        if (!img) return;
        // The insets use the same factor and rounding as the raster, so the cuts fall on the same
        // places in the art.
        int l = int(s.left * pxPerUnit + 0.5f), r = int(s.right * pxPerUnit + 0.5f);
        int t = int(s.top * pxPerUnit + 0.5f), b = int(s.bottom * pxPerUnit + 0.5f);
        // Keep at least one source pixel in the middle so a small raster still stretches.
        l = std::min(l, (img->w - 1) / 2), r = std::min(r, (img->w - 1) / 2);
        // With a height of 9 each inset is at most 4, which leaves 1 row for the middle; a height
        // of 10 leaves 2.
        t = std::min(t, (img->h - 1) / 2), b = std::min(b, (img->h - 1) / 2);
        int sx[4] = {0, l, img->w - r, img->w};
        int sy[4] = {0, t, img->h - b, img->h};
        // Target cuts use the same corner sizes as the source cuts. For x = 30, width 125 and
        // corners of 20 they are 30, 50, 135 and 155, so the middle is 85 wide. If the target is
        // narrower than both corners the middle turns negative and is not drawn.
        int dx[4] = {to.x, to.x + l, to.x + to.w - r, to.x + to.w};
        int dy[4] = {to.y, to.y + t, to.y + to.h - b, to.y + to.h};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Corners have equal source and target sizes, edge pieces stretch along one axis,
                // and the centre piece along both.
                BlitScaled(img, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}, dst,
                           {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
            }
        }
        SDL_FreeSurface(img);
    }

    // Draws file at its own aspect, w pixels wide, centred on (cx, cy).
    void Put(SDL_Surface* dst, const std::string& file, int cx, int cy, int w) {
        fs::path path = root_ / file;
        float vw = 0, vh = 0;
        if (!ViewBox(path, vw, vh)) return;
        // The height follows from the viewBox: w = 180 with a 200 x 100 viewBox gives 90. Unlike
        // RasteriseFit there is no square fallback, so art without a viewBox is not drawn.
        SDL_Surface* img = Rasterise(path, w, int(w * vh / vw + 0.5f));
        if (!img) return;
        Blit(img, dst, cx - img->w / 2, cy - img->h / 2);
        SDL_FreeSurface(img);
    }

    // Rasterises straight at the target size and blits from the top left corner, with no slices
    // and no bitmap scaling. Used for backdrops, the dim layer and board tiles.
    void Stretch(SDL_Surface* dst, const std::string& file, SDL_Rect to) {
        SDL_Surface* img = Rasterise(root_ / file, to.w, to.h);
        if (!img) return;
        Blit(img, dst, to.x, to.y);
        SDL_FreeSurface(img);
    }

  private:
    Slices Find(const std::string& file) const {
        std::string name = fs::path(file).filename().string();
        for (auto& [n, s] : slices_) {
            // A key may be the bare file name or the path under the art folder, so ui/ribbon.svg
            // matches either ribbon.svg or ui/ribbon.svg. The first match wins.
            if (n == name || n == file) return s;
        }
        std::fprintf(stderr, "no slices for %s\n", file.c_str());
        // Zero insets still draw the piece, stretched as a whole, so a missing entry shows in the
        // picture as well as on stderr.
        return {};
    }

    fs::path root_;
    std::vector<std::pair<std::string, Slices>> slices_;
};

// Four screens side by side at half of 1080 x 1920: a level, the menu, a reward pop-up and settings.
int Mock(const fs::path& art, const fs::path& out) {
    const int W = 540, H = 960;
    // Four screens of 540 with five gaps of 10 make 2210 pixels; the height is 960 plus 10 above
    // and below.
    SDL_Surface* sheet = NewCanvas(W * 4 + 50, H + 20);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 30, 30, 34));
    Kit kit(art);
    const float u = 0.5f;  // pixels per layout unit (layout is 1080 wide)
    // Converts layout units to pixels, dropping any half: P(95) is 47. Values that are already
    // pixels, such as W, H, cx or y, must not go through it again.
    auto P = [&](int v) { return int(v * u); };
    for (int screen = 0; screen < 4; ++screen) {
        // Each screen has its own canvas so that art past its edge is clipped instead of reaching
        // the neighbour. The left leaves, for instance, start at 85 - 90 = -5.
        SDL_Surface* s = NewCanvas(W, H);
        // Calls paint over what came before, so their order is the layer order.
        kit.Stretch(s, "backdrop/dusk.svg", {0, 0, W, H});
        kit.Put(s, "backdrop/leaves-left.svg", P(170), H - P(230), P(360));
        kit.Put(s, "backdrop/leaves-right.svg", W - P(170), H - P(230), P(360));
        // Top bar.
        kit.Nine(s, "ui/counter-pill.svg", {P(60), P(60), P(250), P(84)}, u);
        kit.Put(s, "icons/coin.svg", P(70), P(102), P(110));
        kit.Put(s, "icons/plus-green.svg", P(290), P(102), P(76));
        if (screen == 1) {
            kit.Nine(s, "ui/counter-pill.svg", {P(400), P(60), P(250), P(84)}, u);
            kit.Put(s, "icons/heart.svg", P(410), P(102), P(110));
            kit.Put(s, "icons/plus-green.svg", P(630), P(102), P(76));
            kit.Put(s, "ui/square-button-blue.svg", P(960), P(100), P(130));
            kit.Put(s, "icons/gear.svg", P(960), P(95), P(86));
            kit.Nine(s, "ui/button-purple.svg", {P(140), P(200), P(800), P(140)}, u);
            kit.Put(s, "icons/key.svg", P(200), P(260), P(110));
            kit.Nine(s, "ui/progress-frame.svg", {P(270), P(240), P(480), P(50)}, u);
            // The fill starts 6 units inside the frame on both axes, so 300 of the 468 units
            // between the frame's margins are filled, about 64%.
            kit.Nine(s, "ui/progress-fill-gold.svg", {P(276), P(246), P(300), P(38)}, u);
            kit.Put(s, "ui/badge-circle.svg", P(920), P(205), P(60));
            const char* round[4] = {"ui/round-button-orange.svg", "ui/round-button-green.svg",
                                    "ui/round-button-blue.svg", "ui/round-button-red.svg"};
            const char* glyph[4] = {"icons/clipboard.svg", "icons/mountain.svg", "icons/island-flag.svg",
                                    "icons/infinity.svg"};
            for (int i = 0; i < 4; ++i) {
                // Two columns by two rows: i = 0 to 3 lands on (150, 490), (930, 490), (150, 730)
                // and (930, 730) in layout units.
                int cx = P(i % 2 == 0 ? 150 : 930), cy = P(490 + (i / 2) * 240);
                kit.Put(s, round[i], cx, cy, P(150));
                kit.Put(s, glyph[i], cx, cy - P(6), P(96));
                // The factor 0.6 shrinks the corners along with this small pill, which is only 25
                // pixels high.
                kit.Nine(s, "ui/counter-pill.svg", {cx - P(80), cy + P(60), P(160), P(50)}, u * 0.6f);
            }
            kit.Nine(s, "ui/button-green.svg", {P(240), P(1420), P(600), P(220)}, u * 1.4f);
            kit.Nine(s, "ui/button-orange.svg", {P(340), P(1700), P(400), P(120)}, u);
            kit.Put(s, "icons/shop-bag.svg", P(410), P(1755), P(90));
        } else if (screen != 3) {
            kit.Nine(s, "ui/panel-dark.svg", {P(340), P(50), P(300), P(170)}, u);
            kit.Put(s, "icons/stopwatch.svg", P(400), P(160), P(84));
            kit.Put(s, "ui/square-button-blue.svg", P(820), P(100), P(130));
            kit.Put(s, "icons/reload.svg", P(820), P(95), P(86));
            kit.Put(s, "ui/square-button-blue.svg", P(960), P(100), P(130));
            kit.Put(s, "icons/pause.svg", P(960), P(95), P(86));
            // Board: 6 x 8 tiles.
            SDL_Rect board{P(70), P(300), P(940), P(1200)};
            kit.Nine(s, "ui/board-frame.svg", board, u);
            // Centres the 6 x 8 grid in the board. Tiles are 70 pixels, so 420 of 470 are used
            // across and ox = 35 + 25 = 60; down, oy = 150 + 20 = 170.
            int tile = P(140), ox = board.x + (board.w - 6 * tile) / 2, oy = board.y + (board.h - 8 * tile) / 2;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 6; ++x) {
                    kit.Stretch(s, (x + y) % 2 ? "ui/tile-alt.svg" : "ui/tile.svg",
                                {ox + x * tile, oy + y * tile, tile, tile});
                }
            }
            const char* boosters[3] = {"icons/snowflake.svg", "icons/hammer.svg", "icons/magnet.svg"};
            for (int i = 0; i < 3; ++i) {
                int cx = P(340 + i * 200), cy = P(1700);
                kit.Put(s, "ui/square-button-orange.svg", cx, cy, P(160));
                kit.Put(s, boosters[i], cx, cy - P(8), P(100));
                kit.Put(s, "ui/badge-circle.svg", cx + P(60), cy + P(50), P(62));
            }
        }
        // Screen 2 has already been drawn as a level above, so the dim layer and pop-up go over a
        // complete board.
        if (screen == 2) {
            kit.Stretch(s, "ui/dim.svg", {0, 0, W, H});
            SDL_Rect frame{P(90), P(330), P(900), P(1150)};
            kit.Nine(s, "ui/popup-frame.svg", frame, u);
            // Drawn after the frame and 50 units wider on each side, so the ribbon overlaps the
            // frame's top edge at 330.
            kit.Nine(s, "ui/ribbon.svg", {P(40), P(280), P(1000), P(170)}, u);
            kit.Put(s, "backdrop/rays.svg", P(540), P(700), P(520));
            kit.Put(s, "icons/coin.svg", P(440), P(740), P(150));
            kit.Put(s, "icons/coin.svg", P(640), P(740), P(150));
            kit.Put(s, "icons/coin.svg", P(540), P(680), P(190));
            kit.Nine(s, "ui/card.svg", {P(180), P(930), P(720), P(180)}, u);
            kit.Put(s, "ui/square-button-white.svg", P(270), P(1020), P(130));
            kit.Put(s, "icons/snowflake.svg", P(270), P(1015), P(90));
            kit.Nine(s, "ui/progress-frame.svg", {P(360), P(1030), P(500), P(50)}, u);
            kit.Nine(s, "ui/progress-fill-green.svg", {P(366), P(1036), P(300), P(38)}, u);
            kit.Nine(s, "ui/button-purple.svg", {P(160), P(1220), P(360), P(150)}, u);
            kit.Put(s, "icons/video-ad.svg", P(240), P(1285), P(90));
            kit.Put(s, "icons/coin.svg", P(440), P(1285), P(70));
            kit.Nine(s, "ui/button-green.svg", {P(560), P(1220), P(360), P(150)}, u);
            kit.Put(s, "ui/round-button-red.svg", P(930), P(350), P(110));
            kit.Put(s, "icons/close.svg", P(930), P(345), P(70));
        }
        if (screen == 3) {
            kit.Stretch(s, "ui/dim.svg", {0, 0, W, H});
            kit.Nine(s, "ui/tab-inactive.svg", {P(120), P(250), P(280), P(120)}, u);
            kit.Nine(s, "ui/tab-active.svg", {P(400), P(240), P(280), P(130)}, u);
            kit.Nine(s, "ui/tab-inactive.svg", {P(680), P(250), P(280), P(120)}, u);
            kit.Put(s, "icons/gear.svg", P(540), P(300), P(80));
            kit.Put(s, "icons/profile.svg", P(260), P(315), P(70));
            kit.Put(s, "icons/mail.svg", P(820), P(315), P(70));
            // Must follow the tabs: they reach down to 370 and this frame starts at 360, so it
            // covers their lower 10 units.
            kit.Nine(s, "ui/popup-frame.svg", {P(70), P(360), P(940), P(1240)}, u);
            const char* rows[4] = {"icons/music.svg", "icons/speaker.svg", "icons/vibration.svg", "icons/globe.svg"};
            for (int i = 0; i < 4; ++i) {
                int y = P(430 + i * 190);
                kit.Nine(s, "ui/list-row.svg", {P(130), y, P(820), P(160)}, u);
                kit.Put(s, "ui/round-button-blue.svg", P(220), y + P(76), P(120));
                kit.Put(s, i == 3 ? "icons/globe.svg" : rows[i], P(220), y + P(70), P(80));
                if (i < 2) {
                    kit.Nine(s, "ui/slider-track.svg", {P(330), y + P(62), P(440), P(36)}, u);
                    kit.Nine(s, "ui/slider-fill.svg", {P(336), y + P(68), P(260), P(24)}, u);
                    // The handle's centre is at 596 = 336 + 260, the right end of the fill. Change
                    // them together.
                    kit.Put(s, "ui/slider-handle.svg", P(596), y + P(80), P(80));
                } else if (i == 2) {
                    kit.Put(s, "ui/toggle-on.svg", P(800), y + P(80), P(180));
                    kit.Put(s, "ui/toggle-off.svg", P(560), y + P(80), P(180));
                } else {
                    kit.Put(s, "ui/square-button-white.svg", P(850), y + P(76), P(110));
                    kit.Put(s, "icons/arrow-right.svg", P(850), y + P(72), P(66));
                    kit.Put(s, "ui/square-button-white-pressed.svg", P(720), y + P(76), P(110));
                    // The glyph on the pressed button sits 3 pixels lower than the one on the
                    // raised button beside it.
                    kit.Put(s, "icons/arrow-left.svg", P(720), y + P(78), P(66));
                }
            }
            kit.Nine(s, "ui/button-red.svg", {P(150), P(1240), P(360), P(150)}, u);
            kit.Put(s, "icons/close.svg", P(330), P(1305), P(80));
            kit.Nine(s, "ui/button-green-pressed.svg", {P(570), P(1240), P(360), P(150)}, u);
            kit.Put(s, "icons/check.svg", P(750), P(1317), P(80));
            kit.Put(s, "ui/badge-qube.svg", P(900), P(250), P(70));
        }
        // Screens start at x = 10, 560, 1110 and 1660.
        Blit(s, sheet, 10 + screen * (W + 10), 10);
        SDL_FreeSurface(s);
    }
    int rc = IMG_SavePNG(sheet, out.c_str());
    SDL_FreeSurface(sheet);
    return rc == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: svg-sheet sheet <folder> <out.png> [cell] [columns]\n"
                     "       svg-sheet one <file.svg> <width> <height> <out.png>\n"
                     "       svg-sheet mock <art folder> <out.png>\n"
                     "       svg-sheet stack <width> <height> <out.png> <file.svg>...\n");
        return 2;
    }
    std::string mode = argv[1];
    if (mode == "sheet") {
        return Sheet(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 160, argc > 5 ? std::atoi(argv[5]) : 8);
    }
    // This mode needs four values after its name. With fewer, control falls through to the message
    // at the end and exit code 2.
    if (mode == "one" && argc >= 6) {
        SDL_Surface* img = Rasterise(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
        if (!img) return 1;
        // Sized from the raster and not from the arguments, since the fitted art may be smaller
        // than asked.
        SDL_Surface* bg = NewCanvas(img->w, img->h);
        Checker(bg, {0, 0, img->w, img->h}, 8);
        Blit(img, bg, 0, 0);
        int rc = IMG_SavePNG(bg, argv[5]);
        SDL_FreeSurface(img);
        SDL_FreeSurface(bg);
        return rc == 0 ? 0 : 1;
    }
    if (mode == "mock") return Mock(argv[2], argv[3]);
    if (mode == "stack" && argc >= 6) {
        int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
        SDL_Surface* bg = NewCanvas(w, h);
        Checker(bg, {0, 0, w, h}, 8);
        // Files are painted in argument order, so the last one named ends on top. One that can't
        // be rasterised ends the run before a PNG is written.
        for (int k = 5; k < argc; ++k) {
            SDL_Surface* img = Rasterise(argv[k], w, h);
            if (!img) return 1;
            Blit(img, bg, (w - img->w) / 2, (h - img->h) / 2);
            SDL_FreeSurface(img);
        }
        int rc = IMG_SavePNG(bg, argv[4]);
        SDL_FreeSurface(bg);
        return rc == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
