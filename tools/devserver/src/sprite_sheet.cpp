/*
 * Draws each icon as a two-coloured disc in its own square cell, left to right on one row, and
 * builds the index that gives each cell's rectangle. Both methods walk the icons in the same order
 * with a side of kIconSide times the ratio, so an index fits only the sheet made with the same
 * ratio.
 */
#include "sprite_sheet.h"

#include <cmath>
#include <iterator>

#include "png_image.h"

namespace tarnwell::devserver {

namespace {

// Entry i here names the disc that iconLooks[i] describes, so the two arrays must keep the same
// length and order.
constexpr const char* iconNames[] = {"park", "dot"};

struct Disc {
    PngImage::Colour outer;
    PngImage::Colour inner;
    double innerShare;
};

constexpr Disc iconLooks[] = {
    {{47, 107, 42}, {140, 200, 120}, 0.55},
    {{255, 255, 255}, {51, 51, 51}, 0.6},
};

void drawDisc(PngImage& sheet, int left, int side, const Disc& look) {
    // Pixels are measured at whole coordinates: a side of 16 puts the centre at 7.5, between two
    // pixels, with a radius of 7.5 that stays inside the cell.
    const double centre = (side - 1) / 2.0;
    const double radius = side / 2.0 - 0.5;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= radius * look.innerShare) {
                sheet.set(left + x, y, look.inner);
            } else if (distance <= radius) {
                sheet.set(left + x, y, look.outer);
            }
        }
    }
}

}  // namespace

Json SpriteSheet::index(int ratio) {
    Json index = Json::object();
    const int side = kIconSide * ratio;
    int left = 0;
    for (const char* name : iconNames) {
        index[name] = {
            {"x", left}, {"y", 0}, {"width", side}, {"height", side}, {"pixelRatio", ratio}};
        left += side;
    }
    return index;
}

std::string SpriteSheet::png(int ratio) {
    const int side = kIconSide * ratio;
    // The sheet has no alpha channel: its background is the style's own.
    PngImage sheet(side * int(std::size(iconNames)), side, {242, 239, 233});
    for (size_t i = 0; i < std::size(iconNames); ++i) {
        drawDisc(sheet, int(i) * side, side, iconLooks[i]);
    }
    return sheet.encoded();
}

}  // namespace tarnwell::devserver
