// The graphics screen: pixels drawn by lines, boxes, circles and fills, the viewport's
// clipping, the world window, and the Braille picture on the text screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"

namespace {

class Graphics : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::installConsoleBackend(
            std::make_unique<plat::HeadlessBackend>("", [](const std::string&) {}));
        plat::enterGraphics();
    }
    void TearDown() override {
        plat::leaveGraphics();
        plat::installConsoleBackend(nullptr);
    }
    // Pixels x1..x2 of screen row y as '#' and '.'.
    static std::string rowPixels(int y, int x1, int x2) {
        std::string out;
        for (int x = x1; x <= x2; ++x) out += plat::pixelAt(x, y) ? '#' : '.';
        return out;
    }
    static std::string columnPixels(int x, int y1, int y2) {
        std::string out;
        for (int y = y1; y <= y2; ++y) out += plat::pixelAt(x, y) ? '#' : '.';
        return out;
    }
    static int pixelCount() {
        int n = 0;
        for (int y = 0; y < plat::GraphicsHeight; ++y)
            for (int x = 0; x < plat::GraphicsWidth; ++x) n += plat::pixelAt(x, y);
        return n;
    }
    // The first `rows` rows of the screen as the snapshot shows them.
    static std::string topRows(int rows) {
        const std::string all = plat::snapshotText(plat::screenState());
        std::size_t end = 0;
        for (int i = 0; i < rows; ++i) end = all.find('\n', end) + 1;
        return all.substr(0, end);
    }
};

TEST_F(Graphics, StyleMaskDrawsItsBitsFromTheTopBitRoundAndRound) {
    struct Case {
        std::uint16_t style;
        const char* pixels; // x = 0..31 of row 10
    };
    const Case cases[] = {
        {0xFFFF, "################################"}, {0xFF00, "########........########........"},
        {0xAAAA, "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#."}, {0x8001, "#..............##..............#"},
        {0x0000, "................................"},
    };
    for (const Case& c : cases) {
        plat::clearGraphics();
        plat::drawLine(0, 10, 31, 10, 1, c.style);
        EXPECT_EQ(rowPixels(10, 0, 31), c.pixels) << std::hex << c.style;
        EXPECT_EQ(pixelCount(), std::count(c.pixels, c.pixels + 32, '#'));
    }
}

TEST_F(Graphics, StyleGapsLeaveWhatWasThereAndColourZeroErases) {
    plat::drawLine(0, 5, 15, 5);
    plat::drawLine(0, 5, 15, 5, 0, 0xF0F0);
    EXPECT_EQ(rowPixels(5, 0, 15), "....####....####");
}

TEST_F(Graphics, LinesFollowBresenhamBothEndsIncluded) {
    plat::drawLine(0, 0, 6, 3);
    // Slope 1/2: each y row holds two pixels, the ends included.
    EXPECT_EQ(rowPixels(0, 0, 7), "#.......");
    EXPECT_EQ(rowPixels(1, 0, 7), ".##.....");
    EXPECT_EQ(rowPixels(2, 0, 7), "...##...");
    EXPECT_EQ(rowPixels(3, 0, 7), ".....##.");
    EXPECT_EQ(pixelCount(), 7);
    plat::clearGraphics();
    plat::drawLine(3, 9, 3, 2); // drawn upwards
    EXPECT_EQ(columnPixels(3, 0, 10), "..########.");
}

TEST_F(Graphics, ViewportClipsAndPixelCoordinatesStartAtItsCorner) {
    plat::setViewport(20, 20, 10, 10); // given in any order
    // Without a window, (0, 0) is the viewport's top-left pixel.
    plat::drawLine(-100, 5, 100, 5);
    EXPECT_EQ(rowPixels(15, 8, 22), "..###########..");
    plat::drawLine(2, -50, 2, 50);
    EXPECT_EQ(columnPixels(12, 8, 22), "..###########..");
    plat::drawBox(-5, -5, 50, 50, 1, true);
    EXPECT_EQ(pixelCount(), 11 * 11);
    EXPECT_FALSE(plat::pixelAt(9, 9));
    EXPECT_FALSE(plat::pixelAt(21, 21));
    plat::resetViewport();
    plat::drawPoint(639, 199);
    EXPECT_TRUE(plat::pixelAt(639, 199));
}

TEST_F(Graphics, FarAwayEndsAreCutWithoutLosingTheStylePhase) {
    // Pixel x = 0 is the 16404th of this line: bit 4 of 0xFF00 (on); x = 4 is bit 8 (off).
    plat::drawLine(-16404, 0, 31, 0, 1, 0xFF00);
    EXPECT_EQ(rowPixels(0, 0, 23), "####........########....");
    plat::clearGraphics();
    plat::drawLine(-1e12, 100, 1e12, 100);
    EXPECT_EQ(pixelCount(), 640);
}

// A plotted value that is not a number, or beyond any range (a ratio of zeros, an
// overflow), has no pixel: the call stops at once with the overflow error (6) for the
// program's trap, as the old screen's did, and what was drawn stays.
TEST_F(Graphics, CoordinatesThatAreNotNumbersAreAnOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    plat::drawPoint(5, 5);
    const struct {
        double x1, y1, x2, y2;
    } lines[] = {{0, 0, nan, 0},
                 {nan, nan, 10, 10},
                 {0, inf, 10, 10},
                 {-inf, 3, inf, 3},
                 {inf, inf, inf, inf}};
    auto overflows = [](auto&& draw) {
        try {
            draw();
        } catch (const plat::RuntimeError& e) {
            return e.number() == 6;
        }
        return false;
    };
    for (const auto& l : lines) {
        EXPECT_TRUE(overflows([&] { plat::drawLine(l.x1, l.y1, l.x2, l.y2); }));
        EXPECT_TRUE(overflows([&] { plat::drawBox(l.x1, l.y1, l.x2, l.y2); }));
    }
    // So is a filled box with a corner that is not a number.
    EXPECT_TRUE(overflows([&] { plat::drawBox(0, 0, nan, 0, 1, true); }));
    EXPECT_TRUE(overflows([&] { plat::drawBox(nan, nan, 10, 10, 1, true); }));
    EXPECT_TRUE(overflows([&] { plat::drawPoint(nan, 3); }));
    EXPECT_TRUE(overflows([&] { plat::drawCircle(nan, 50, 10); }));
    EXPECT_TRUE(overflows([&] { plat::drawCircle(100, 50, nan); }));
    EXPECT_TRUE(overflows([&] { plat::fillRegion(nan, nan); }));
    EXPECT_TRUE(plat::pixelAt(5, 5));
    EXPECT_EQ(pixelCount(), 1);
}

TEST_F(Graphics, WorldWindowPutsTheSmallerYAtTheBottom) {
    plat::setViewport(80, 24, 559, 167);
    struct Case {
        double x1, y1, x2, y2;
    };
    // The same window given in four corner orders maps the same way.
    for (const Case& w :
         {Case{0, 0, 10, 100}, Case{10, 100, 0, 0}, Case{0, 100, 10, 0}, Case{10, 0, 0, 100}}) {
        plat::setWindow(w.x1, w.y1, w.x2, w.y2);
        EXPECT_DOUBLE_EQ(plat::toPixel(0, 0).x, 80);
        EXPECT_DOUBLE_EQ(plat::toPixel(0, 0).y, 167);
        EXPECT_DOUBLE_EQ(plat::toPixel(10, 100).x, 559);
        EXPECT_DOUBLE_EQ(plat::toPixel(10, 100).y, 24);
        EXPECT_DOUBLE_EQ(plat::toPixel(5, 50).x, 319.5);
        EXPECT_DOUBLE_EQ(plat::toPixel(5, 50).y, 95.5);
        EXPECT_DOUBLE_EQ(plat::toPixel(2.5, 25).y, 131.25);
    }
    // Axes along the window's edges land on the viewport's edge pixels.
    plat::drawLine(0, 0, 10, 0);
    plat::drawLine(0, 0, 0, 100);
    EXPECT_EQ(rowPixels(167, 79, 81), ".##");
    EXPECT_EQ(rowPixels(167, 558, 560), "##.");
    EXPECT_EQ(columnPixels(80, 23, 25), ".##");
    EXPECT_EQ(pixelCount(), 480 + 144 - 1);
    plat::resetWindow();
    EXPECT_DOUBLE_EQ(plat::toPixel(0, 0).x, 80);
    EXPECT_DOUBLE_EQ(plat::toPixel(0, 0).y, 24);
}

TEST_F(Graphics, EmptyWindowIsAnIllegalFunctionCall) {
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 0, 1}, {0, 5, 1, 5}}) {
        try {
            plat::setWindow(x1, y1, x2, y2);
            ADD_FAILURE() << "no error";
        } catch (const plat::RuntimeError& e) {
            EXPECT_EQ(e.number(), plat::err::IllegalFunctionCall);
        }
    }
}

TEST_F(Graphics, CircleIsFlattenedByTheScreensAspect) {
    plat::drawCircle(100, 100, 24);
    // 24 pixels across, 24 x 5/12 = 10 pixels up and down.
    for (auto [x, y] : {std::pair{124, 100}, {76, 100}, {100, 90}, {100, 110}})
        EXPECT_TRUE(plat::pixelAt(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{100, 100}, {125, 100}, {100, 89}, {100, 111}})
        EXPECT_FALSE(plat::pixelAt(x, y)) << x << "," << y;
    // A point on the ellipse at 45 degrees of its parameter: (100 + 17, 100 - 7).
    EXPECT_TRUE(plat::pixelAt(117, 93) || plat::pixelAt(117, 92) || plat::pixelAt(117, 94) ||
                plat::pixelAt(116, 93) || plat::pixelAt(118, 93));
    // The outline is closed: every column from 76 to 124 has a pixel above the centre.
    for (int x = 76; x <= 124; ++x) {
        bool any = false;
        for (int y = 90; y <= 100; ++y) any = any || plat::pixelAt(x, y);
        EXPECT_TRUE(any) << x;
    }
}

TEST_F(Graphics, CircleRadiusIsInWorldXUnits) {
    plat::setViewport(0, 0, 639, 199);
    plat::setWindow(0, 0, 639, 1); // one x unit is one pixel across
    plat::drawCircle(320, 0.5, 48);
    EXPECT_TRUE(plat::pixelAt(368, 100) || plat::pixelAt(368, 99));
    EXPECT_TRUE(plat::pixelAt(272, 100) || plat::pixelAt(272, 99));
    EXPECT_TRUE(plat::pixelAt(320, 80) || plat::pixelAt(320, 79));
    plat::clearGraphics();
    plat::resetWindow();
    plat::drawCircle(10, 10, 0);
    EXPECT_EQ(pixelCount(), 1);
}

TEST_F(Graphics, FillStopsAtSetPixelsAndTheViewport) {
    plat::drawBox(10, 10, 30, 20);
    const int outline = pixelCount();
    plat::fillRegion(15, 15);
    EXPECT_EQ(pixelCount(), outline + 19 * 9);
    EXPECT_FALSE(plat::pixelAt(9, 15));
    EXPECT_FALSE(plat::pixelAt(31, 15));
    plat::fillRegion(20, 20); // on the border: nothing
    EXPECT_EQ(pixelCount(), 21 * 11);
    plat::clearGraphics();
    plat::setViewport(100, 100, 109, 104);
    plat::fillRegion(3, 3);
    EXPECT_EQ(pixelCount(), 50);
}

TEST_F(Graphics, EachCellShowsItsPixelsAsOneBrailleCharacter) {
    // Row 0 across two cells: the top dots of both columns (dots 1 and 4).
    plat::drawLine(0, 0, 15, 0);
    // A full-height line at the left edge of cell (1, 3): dots 1, 2, 3 and 7.
    plat::drawLine(16, 0, 16, 7);
    // One pixel in the right half, bottom row of cell (2, 1): dot 8.
    plat::drawPoint(5, 15);
    // A single pixel at (29, 3): dot row 1, right column of cell (1, 4): dot 5.
    plat::drawPoint(29, 3);
    EXPECT_EQ(plat::braillePattern(1, 1), 0x09);
    EXPECT_EQ(plat::braillePattern(1, 3), 0x47);
    EXPECT_EQ(plat::braillePattern(2, 1), 0x80);
    EXPECT_EQ(plat::braillePattern(1, 4), 0x10);
    EXPECT_EQ(topRows(3), "\u2809\u2809\u2847\u2810\n"
                          "\u2880\n"
                          "\n");
    EXPECT_EQ(plat::screenCharacter(1, 1), ' '); // SCREEN() sees no character there
}

TEST_F(Graphics, TextKeepsItsCharactersAndCoversThePixelsBehindIt) {
    plat::drawBox(0, 0, 639, 199, 1, true);
    plat::drawText(2, 3, "Optimal");
    const std::string full = "\u28FF";
    std::string row2 = full + full + "Optimal";
    for (int i = 0; i < 71; ++i) row2 += full;
    EXPECT_EQ(topRows(2).substr(topRows(1).size()), row2 + "\n");
    EXPECT_FALSE(plat::pixelAt(16, 8));
    EXPECT_FALSE(plat::pixelAt(16 + 7 * 8 - 1, 15));
    EXPECT_TRUE(plat::pixelAt(16 + 7 * 8, 15));
    // A line drawn across the label later leaves the letters alone.
    plat::drawLine(0, 12, 639, 12, 0);
    EXPECT_EQ(plat::screenCharacter(2, 3), 'O');
}

TEST_F(Graphics, DrawingOutsideGraphicsModeIsRefused) {
    plat::leaveGraphics();
    EXPECT_FALSE(plat::graphicsMode());
    for (auto draw : {+[] { plat::drawLine(0, 0, 1, 1); }, +[] { plat::drawPoint(0, 0); },
                      +[] { plat::drawCircle(5, 5, 2); }, +[] { plat::drawText(1, 1, "x"); }}) {
        try {
            draw();
            ADD_FAILURE() << "drawn on the text screen";
        } catch (const plat::RuntimeError& e) {
            EXPECT_EQ(e.number(), plat::err::IllegalFunctionCall);
        }
    }
    plat::enterGraphics();
}

TEST_F(Graphics, EnteringAndLeavingClearTheScreen) {
    plat::drawLine(0, 0, 100, 100);
    plat::leaveGraphics();
    EXPECT_EQ(plat::screenState().at(1, 1).ch, ' ');
    plat::setTextRows(50);
    plat::enterGraphics();
    EXPECT_EQ(plat::textRows(), 25);
    EXPECT_EQ(pixelCount(), 0);
    EXPECT_TRUE(plat::graphicsMode());
}

TEST(GraphicsSupport, BrailleNeedsAUtf8CharacterSet) {
    for (const char* yes : {"UTF-8", "utf8", "UTF8", "utf-8@euro"})
        EXPECT_TRUE(plat::characterSetShowsBraille(yes)) << yes;
    for (const char* no : {"ANSI_X3.4-1968", "ISO-8859-1", "", "C"})
        EXPECT_FALSE(plat::characterSetShowsBraille(no)) << no;
}

} // namespace
