#pragma once
// The 640 x 200 two-colour graphics screen of the plots.
//
// Pixels live in a 1-bit buffer; every drawing call also renders the text cells it
// touched into the text screen (platform/screen.h), so the terminal and the headless
// snapshot show the graph without knowing about it. Each 8 x 8-pixel cell of the
// 80 x 25 character grid becomes one Braille character of 2 x 4 dots: a dot stands for
// a block of 4 pixels across and 2 down and is raised when any pixel of its block is
// set. Dot rows 1-3 of the left column are bits 0-2 of the cell pattern, those of the
// right column bits 3-5, the bottom row bits 6 (left) and 7 (right) - Unicode's dot
// numbering, so the cell is U+2800 + pattern. A cell without any set pixel shows a
// blank. A cell holding text (written with drawText, or with locate and print) keeps
// its character: lines drawn across a label never garble it.
//
// Coordinates: pixels count from (0, 0) at the top left to (639, 199). The viewport
// (VIEW) is a pixel rectangle that clips everything drawn; without a world window,
// drawing coordinates are pixels relative to the viewport's top-left corner. A world
// window (WINDOW) maps (x1, y1)-(x2, y2) onto the viewport with y growing upwards: the
// smaller x at the left edge, the smaller y at the bottom edge, both corners on the
// viewport's corner pixels.
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int GraphicsWidth = 640;
inline constexpr int GraphicsHeight = 200;
inline constexpr int GraphicsTextRows = 25;
// The old screen's pixels were not square: a circle is this much flatter in pixels
// (4/3 x 200/640) so that it looks round.
inline constexpr double CircleAspect = 5.0 / 12.0;
inline constexpr std::uint16_t SolidLine = 0xFFFF;

// SCREEN 2: clears the screen to 25 text rows in white on black and resets the
// viewport and the window. Raises run-time error 5 (illegal function call) when the
// console cannot show the graphics, so that the caller's trap shows its message.
void enterGraphics();
// SCREEN 0: back to the text screen, cleared; the pixels are dropped.
void leaveGraphics();
bool graphicsMode();
// Whether enterGraphics would succeed on the console in use: headless always; a
// terminal when its character set is UTF-8 (Braille needs it).
bool graphicsSupported();
// The test behind graphicsSupported for a terminal, given its locale's character set.
bool characterSetShowsBraille(std::string_view codeset);

// VIEW (x1, y1)-(x2, y2): the viewport, inclusive, put in order and cut to the screen.
void setViewport(int x1, int y1, int x2, int y2);
// VIEW: the whole screen again.
void resetViewport();
// WINDOW (x1, y1)-(x2, y2) with y upwards. Raises error 5 when x1 = x2 or y1 = y2.
void setWindow(double x1, double y1, double x2, double y2);
// WINDOW: drawing in viewport pixels again.
void resetWindow();

// Where a drawing coordinate lands, in screen pixels (not rounded) (PMAP).
struct PixelPosition {
    double x = 0;
    double y = 0;
};
PixelPosition toPixel(double x, double y);

// LINE (x1, y1)-(x2, y2), colour, , style: each pixel along the line takes the next bit
// of `style` from bit 15 down, round and round; a set bit draws the pixel in `colour`
// (1 on, 0 off), a clear bit leaves it as it is.
void drawLine(double x1, double y1, double x2, double y2, int colour = 1,
              std::uint16_t style = SolidLine);
// LINE ..., B and BF: the outline (with the style) or the filled rectangle.
void drawBox(double x1, double y1, double x2, double y2, int colour = 1, bool filled = false,
             std::uint16_t style = SolidLine);
// CIRCLE (x, y), r: r is the radius across in drawing units (world x units under a
// window); the height is r x CircleAspect in pixels.
void drawCircle(double x, double y, double radius, int colour = 1);
// PSET (x, y), colour.
void drawPoint(double x, double y, int colour = 1);
// PAINT (x, y): fills the region of clear pixels around the point, up to set pixels or
// the viewport's edge. Nothing happens when the point itself is set or outside.
void fillRegion(double x, double y);
// Text at a character row (1-25) and column (1-80); the pixels behind it are cleared,
// as a character cell of the old screen covered its 8 x 8 pixels.
void drawText(int row, int column, std::string_view text);
// CLS: all pixels off and the text screen blank; viewport and window stay.
void clearGraphics();

// POINT: a screen pixel (absolute coordinates); false outside the screen.
bool pixelAt(int x, int y);
// The Braille pattern of the 8 x 8 pixels of a text cell (row 1-25, column 1-80).
std::uint8_t braillePattern(int row, int column);

} // namespace plat
