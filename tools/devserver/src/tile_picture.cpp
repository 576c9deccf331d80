/*
 * Paints one tile in memory and encodes it: the background tint is chosen first, then the border
 * and the label go on top. The label is drawn from a small built-in bitmap font, so no font
 * library or file is needed. Text is laid out in glyph cells, each scaled up to a square of
 * pixels.
 */
#include "tile_picture.h"

#include <array>

#include "png_image.h"

namespace tarnwell::devserver {

namespace {

constexpr int tileSide = 256;
constexpr int glyphWidth = 3;
constexpr int glyphHeight = 5;
// One glyph cell becomes a square of 3 by 3 pixels, so a glyph covers 9 by 15; glyphGap is counted
// in cells too.
constexpr int glyphScale = 3;
constexpr int glyphGap = 1;

constexpr PngImage::Colour evenTint{0x6b, 0x8f, 0x5e};
constexpr PngImage::Colour oddTint{0x5a, 0x78, 0x94};
constexpr PngImage::Colour borderColour{0x26, 0x2b, 0x30};
constexpr PngImage::Colour textColour{0xff, 0xff, 0xff};

// Rows of three bits, the top first, for the digits and '/'.
using Glyph = std::array<uint8_t, glyphHeight>;
constexpr std::array<Glyph, 10> digitGlyphs{{
    {0b111, 0b101, 0b101, 0b101, 0b111},
    {0b010, 0b110, 0b010, 0b010, 0b111},
    {0b111, 0b001, 0b111, 0b100, 0b111},
    {0b111, 0b001, 0b111, 0b001, 0b111},
    {0b101, 0b101, 0b111, 0b001, 0b001},
    {0b111, 0b100, 0b111, 0b001, 0b111},
    {0b111, 0b100, 0b111, 0b101, 0b111},
    {0b111, 0b001, 0b010, 0b010, 0b010},
    {0b111, 0b101, 0b111, 0b101, 0b111},
    {0b111, 0b101, 0b111, 0b001, 0b111},
}};
constexpr Glyph slashGlyph{0b001, 0b001, 0b010, 0b100, 0b100};

// Takes digits and '/' only: another character, a minus sign included, would index outside
// digitGlyphs, so the tile's numbers must not be negative.
const Glyph& glyphOf(char character) {
    return character == '/' ? slashGlyph : digitGlyphs[static_cast<size_t>(character - '0')];
}

void drawGlyph(PngImage& image, const Glyph& glyph, int left, int top) {
    for (int row = 0; row < glyphHeight; ++row) {
        for (int column = 0; column < glyphWidth; ++column) {
            // The highest of the three bits is the left column: column 0 tests 1 << 2, so 0b100
            // paints just the left cell.
            if (glyph[static_cast<size_t>(row)] & (1 << (glyphWidth - 1 - column))) {
                image.fillRect(left + column * glyphScale, top + row * glyphScale, glyphScale,
                               glyphScale, textColour);
            }
        }
    }
}

void drawCentredText(PngImage& image, const std::string& text) {
    const int advance = (glyphWidth + glyphGap) * glyphScale;
    // No gap follows the last glyph: "3/4/2" is 5 * 12 - 3 = 57 pixels wide, so it starts at (256
    // - 57) / 2 = 99.
    const int width = static_cast<int>(text.size()) * advance - glyphGap * glyphScale;
    int left = (image.width() - width) / 2;
    const int top = (image.height() - glyphHeight * glyphScale) / 2;
    for (char character : text) {
        drawGlyph(image, glyphOf(character), left, top);
        left += advance;
    }
}

void drawBorder(PngImage& image) {
    image.fillRect(0, 0, tileSide, 1, borderColour);
    image.fillRect(0, tileSide - 1, tileSide, 1, borderColour);
    image.fillRect(0, 0, 1, tileSide, borderColour);
    image.fillRect(tileSide - 1, 0, 1, tileSide, borderColour);
}

}  // namespace

std::string tilePicturePng(int z, long long x, long long y) {
    PngImage image(tileSide, tileSide, (x + y) % 2 == 0 ? evenTint : oddTint);
    drawBorder(image);
    drawCentredText(image, std::to_string(z) + "/" + std::to_string(x) + "/" + std::to_string(y));
    return image.encoded();
}

}  // namespace tarnwell::devserver
