#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "VornFixture.h"
#include "creatures/EndSegment.h"

namespace vorn {
namespace {

// A Vorn is drawn in pieces, one per cell, that overlap their neighbours; where they meet no line may show. Along a
// straight Vorn every line through its fill is therefore one colour from the face of one end to the face of the
// other, whatever size a cell takes on screen, at rest and in every frame of a step.
// A piece raster must come out at the very size it is drawn: one a pixel larger is scaled into place, a turned one
// differently from an unturned one, and at cells of about 27 pixels the bands of the tail and its neighbour then
// lay a pixel apart, a step of 7.7 percent.
class VornSeamTest : public VornFixture {
  protected:
    struct Worst {
        double deviation = 0;  // the largest brightness step from the line's own median, as a fraction
        float cellPixels = 0;
    };

    static double Brightness(SDL_Surface* shot, int x, int y) {
        x = std::clamp(x, 0, shot->w - 1), y = std::clamp(y, 0, shot->h - 1);
        Uint32 value;
        std::memcpy(&value, static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4, 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(value, shot->format, &r, &g, &b, &a);
        return 0.299 * r + 0.587 * g + 0.114 * b;
    }

    static Vector3 Face(Segment* end) {
        auto* segment = dynamic_cast<EndSegment*>(end);
        return segment && segment->faceSprite ? segment->faceSprite->GetObject().Position()
                                              : CharacterController::PositionOf(end);
    }
    // The lines through the fill of the straight stretch of `vorn` between its two faces.
    double Deviation(SDL_Surface* shot, CharacterController& vorn) {
        const float cell = CellPixels();
        Vector2 a = camera->WorldToScreen(Face(vorn.GetTail())), b = camera->WorldToScreen(Face(vorn.GetHead()));
        const Vector2 along = glm::normalize(b - a);
        // The faces are 0.8 of a cell wide.
        return Lines(shot, a + along * (0.45f * cell), b - along * (0.45f * cell));
    }
    // The lines parallel to a..b (screen pixels) through the fill's middle bands, within a quarter of a cell of the
    // axis: the largest step of one from its own median.
    double Lines(SDL_Surface* shot, Vector2 a, Vector2 b) {
        const float cell = CellPixels();
        if (glm::length(b - a) < 2) return 0;
        const Vector2 along = glm::normalize(b - a), across{-along.y, along.x};
        const int length = static_cast<int>(glm::length(b - a));
        double worst = 0;
        for (int offset = -static_cast<int>(0.22f * cell); offset <= static_cast<int>(0.22f * cell); ++offset) {
            std::vector<double> line;
            for (int t = 0; t <= length; ++t) {
                const Vector2 p = a + along * static_cast<float>(t) + across * static_cast<float>(offset);
                line.push_back(Brightness(shot, static_cast<int>(std::floor(p.x)),
                                          shot->h - 1 - static_cast<int>(std::floor(p.y))));
            }
            std::vector<double> sorted = line;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            const double median = std::max(1.0, sorted[sorted.size() / 2]);
            for (double v : line) worst = std::max(worst, std::abs(v / median - 1));
        }
        return worst;
    }
    float CellPixels() const {
        return glm::length(camera->WorldToScreen(board->WorldOfCellIndex(1, 0)) -
                           camera->WorldToScreen(board->WorldOfCellIndex(0, 0)));
    }
    double Shot(std::initializer_list<size_t> vorns) {
        return Shot([&](SDL_Surface* shot) {
            double worst = 0;
            for (size_t i : vorns) worst = std::max(worst, Deviation(shot, V(i)));
            return worst;
        });
    }
    template <class Measure>
    double Shot(Measure measure) {
        SDL_Surface* shot = engine.Capture();
        EXPECT_TRUE(shot);
        if (!shot) return 1;
        const double worst = measure(shot);
        if (worst >= seam) {
            // The picture of the first seam, to look at.
            const std::string file =
                testing::TempDir() + "vorn-seam-" + std::to_string(static_cast<int>(CellPixels())) + ".png";
            if (!saved) std::printf("seam picture: %s\n", file.c_str());
            if (!saved) IMG_SavePNG(shot, file.c_str());
            saved = true;
        }
        SDL_FreeSurface(shot);
        return worst;
    }
    // A fresh board for the next case: the Vorns of the last one leave the scene.
    void Clear() {
        for (CharacterController* vorn : roster->characters) Destroy(vorn->GetObject());
        roster->characters.clear();
        Step();
    }
    // A step of four percent is a seam: on the tinted fill's brightness of about a hundred that is four levels, where
    // the blending of the pieces' soft edges in eight bits leaves one to three on a single pixel.
    static constexpr double seam = 0.04;
    bool saved = false;
};

TEST_F(VornSeamTest, NoSeamAtRestOnAnyCellSize) {
    for (int i = 0; i < 24; ++i) {
        Clear();
        // A Vorn facing right, one facing down and one facing left (its pieces turned half round).
        Play({".......", ".......", ".......", ".......", ".......", "......."}, holes,
             "[" + Vorn("Brown", {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}) + ", " +
                 Vorn("Cyan", {{6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}, {6, 0}}) + ", " +
                 Vorn("Red", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}) + "]");
        // Cells of 27 to 70 pixels (the board stays on the screen), in steps that fall between whole pixels.
        camera->orthographicSize = 6.9f + 0.47f * static_cast<float>(i);
        Step();
        const double worst = Shot({0, 1, 2});
        EXPECT_LT(worst, seam) << "a seam at " << CellPixels() << " pixels a cell";
    }
}

TEST_F(VornSeamTest, NoSeamInAnyFrameOfAStepEitherEndLeading) {
    for (float size : {7.3f, 9.65f, 12.2f}) {
        for (bool byHead : {true, false}) {
            Clear();
            Play({"..........", "..........", ".........."}, holes,
                 "[" + Vorn("Blue", {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}) + "]");
            camera->orthographicSize = size;
            CharacterController& vorn = V(0);
            const Int2 from = byHead ? Int2{5, 1} : Int2{1, 1}, to = byHead ? Int2{8, 1} : Int2{0, 1};
            Input::PointerDown(Screen(from));
            Step();
            Input::PointerMove(Screen(to));
            double worst = 0;
            for (int frame = 0; frame < 90 && (frame < 2 || roster->IsAnyMoving()); ++frame) {
                Step();
                worst = std::max(worst, Shot({0}));
            }
            Input::PointerUp(Screen(to));
            Step();
            EXPECT_NE(vorn.GetCells().front(), from) << "the Vorn moved";
            EXPECT_LT(worst, seam) << "a seam at " << CellPixels() << " pixels a cell, led by the "
                                   << (byHead ? "head" : "tail");
        }
    }
}

// Sinking into a hole the Vorn's pieces are still one tube up to the hole's rim, on a board of 6 x 2 at the sizes
// a phone gives it, whichever end goes in first.
class VornSinkSeamTest : public VornSeamTest, public testing::WithParamInterface<std::tuple<float, bool>> {};

TEST_P(VornSinkSeamTest, NoSeamWhileSinkingIntoAHole) {
    const auto [size, byHead] = GetParam();
    // The end next to the hole goes in first: the head, or the tail of a Vorn laid the other way round.
    std::vector<Int2> cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    if (!byHead) std::reverse(cells.begin(), cells.end());
    Play({"r.....", "......"}, holes, "[" + Vorn("Red", cells) + "]");
    camera->orthographicSize = size;
    CharacterController& vorn = V(0);
    const Int2 from{1, 0}, hole{0, 0};
    const std::vector<Int2> route{from, hole};
    double worst = 0;
    int sinking = 0;
    auto look = [&] {
        if (!vorn.isHoleMovement || vorn.IsDone()) return;
        // From the face of the end still out to a little short of the hole's centre, where its rim lies
        // over what has gone in.
        const Vector2 c = Screen(hole), e = camera->WorldToScreen(Face(vorn.GetSegments().back()));
        const float cell = CellPixels();
        // Not while still coming round on the lower row, nor once the end is about to go in itself.
        if (std::abs(c.y - e.y) > 2 || glm::length(c - e) < 1.3f * cell) return;
        const Vector2 along = glm::normalize(c - e);
        ++sinking;
        worst = std::max(worst, Shot([&](SDL_Surface* shot) {
                             return Lines(shot, e + along * (0.45f * cell), c - along * (0.62f * cell));
                         }));
    };
    // As the headless player drags: a glide of ten cells a second from cell to cell.
    Input::PointerDown(Screen(from));
    Step();
    for (size_t i = 1; i < route.size(); ++i) {
        const Vector2 p = Screen(route[i - 1]), q = Screen(route[i]);
        const int frames = static_cast<int>(std::ceil(glm::length(q - p) / CellPixels() / 10 * fps));
        for (int f = 1; f <= frames; ++f) {
            Input::PointerMove(p + (q - p) * (static_cast<float>(f) / frames));
            Step();
            look();
        }
    }
    for (int frame = 0; frame < 240 && !vorn.IsDone(); ++frame) {
        Step();
        look();
    }
    Input::PointerUp(Screen(hole));
    Step();
    EXPECT_TRUE(vorn.IsDone()) << "the Vorn went in";
    EXPECT_GT(sinking, 3) << "frames looked at";
    EXPECT_LT(worst, seam) << "a seam at " << CellPixels() << " pixels a cell, " << (byHead ? "head" : "tail")
                           << " first";
}

// Cells of 62 to 88 pixels, as phones show a board of 6 x 2.
INSTANTIATE_TEST_SUITE_P(Vorns, VornSinkSeamTest,
                         testing::Combine(testing::Values(5.45f, 6.1f, 6.95f, 7.7f), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<float, bool>>& info) {
                             return fmt::format("Size{}{}", static_cast<int>(std::get<0>(info.param) * 100),
                                                std::get<1>(info.param) ? "HeadFirst" : "TailFirst");
                         });

}  // namespace
}  // namespace vorn
