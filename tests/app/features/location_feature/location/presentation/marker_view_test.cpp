// The pin marker of a location icon: its disc colour, its picture, and a sheet for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "features/location_feature/location/presentation/all_location_icons.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/marker_view.h"

namespace tarnwell {
namespace {

// Checks how a pin is coloured, drawn, scaled and capped by rendering it to an image and probing
// single pixels or small squares. iconTitled fetches an icon by its title, getIconWidget makes a
// view from it with a colour and size, and the view's toImage, paint or look then gives the
// raster. Positions are mostly fractions of the side, so the same probe serves several sizes, and
// near and showsColourIn allow for blended edges. The last test compares nothing: it writes a
// sheet of pins to disk for a person to look at.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The font folder is set on each call, before the list is read, so a test can run alone or in any
// order. The title must match exactly, case included.
const FontAwesomeIcon& iconTitled(const char* title) {
    IconFontFaces::setSharedFolder(QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome"));
    const auto& icons = allLocationIcons();
    const auto found = std::find_if(icons.begin(), icons.end(), [&](const FontAwesomeIcon& icon) {
        return icon.title() == QLatin1String(title);
    });
    EXPECT_NE(found, icons.end()) << title;
    return *found;
}

TEST(MarkerViewDisc, LightColoursGetABlackDiscAndDarkOnesAWhiteOne) {
    struct Case {
        const char* what;
        QColor color;
        QColor disc;
    };
    // The split follows perceived brightness, not the plain average: green counts for far more
    // than blue. With the common luma weights 0.299, 0.587 and 0.114, the colour 120, 148, 46
    // gives 35.88 + 86.876 + 5.244 = 128, right on the edge. The last row shows that alpha plays
    // no part.
    const Case cases[] = {
        {"white", QColor(255, 255, 255), kBlack},
        {"black", QColor(0, 0, 0), kWhite},
        {"yellow", QColor(255, 255, 0), kBlack},
        {"green", QColor(0, 255, 0), kBlack},
        {"red", QColor(255, 0, 0), kWhite},
        {"blue", QColor(0, 0, 255), kWhite},
        {"grey on the threshold", QColor(128, 128, 128), kWhite},
        {"grey above it", QColor(129, 129, 129), kBlack},
        // A weighted sum of exactly 128 comes out just above the threshold in doubles.
        {"120, 148, 46", QColor(120, 148, 46), kBlack},
        {"transparent white", QColor(255, 255, 255, 0), kBlack},
    };
    for (const Case& item : cases) {
        // An empty QRawFont is enough here, because the disc colour comes from the pin's colour
        // and not from the glyph.
        const MarkerView view(IconGlyph("FontAwesomeSolid", 0xF3C5), QRawFont(), item.color, 42);
        EXPECT_EQ(view.discColor(), item.disc) << item.what;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Alpha is the first argument. A NaN channel ends on the white side, as a comparison with NaN
    // is false, while a NaN alpha in the next line leaves white's black disc unchanged.
    EXPECT_EQ(MarkerView::discColorOf(1, nan, 1, 1), kWhite);
    EXPECT_EQ(MarkerView::discColorOf(nan, 1, 1, 1), kBlack);
    EXPECT_EQ(MarkerView::discColorOf(1, 120 / 255.0, 148 / 255.0, 46 / 255.0), kBlack);
    EXPECT_EQ(MarkerView::discColorOf(1, 128 / 255.0, 128 / 255.0, 128 / 255.0), kWhite);
}

// Each channel may differ by the tolerance, and alpha must be at least 255 minus it, 231 by
// default. An empty pixel therefore does not pass for black, even though its red, green and blue
// are 0.
bool near(const QColor& actual, const QColor& wanted, int tolerance = 24) {
    return std::abs(actual.red() - wanted.red()) <= tolerance
           && std::abs(actual.green() - wanted.green()) <= tolerance
           && std::abs(actual.blue() - wanted.blue()) <= tolerance
           && actual.alpha() >= 255 - tolerance;
}

// Whether some pixel of the square, relative to the side, shows the colour.
bool showsColourIn(const QImage& image, QRectF square, const QColor& color) {
    // The width scales both axes, so the image has to be square.
    const double side = image.width();
    // Both corners are cut down to whole pixels and both belong to the search. At side 42 the
    // square (0.25, 0.12, 0.5, 0.5) covers x from 10 to 31 and y from 5 to 26. The right and
    // bottom fractions must stay below 1, since 1 would be one pixel past the edge.
    const QRect pixels(QPoint(int(square.left() * side), int(square.top() * side)),
                       QPoint(int(square.right() * side), int(square.bottom() * side)));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (near(image.pixelColor(x, y), color)) {
                return true;
            }
        }
    }
    return false;
}

TEST(MarkerViewPicture, DrawsTheDiscTheGlyphAndNothingOutsideThePin) {
    // The ring leaves the disc's centre free.
    const FontAwesomeIcon& ring = iconTitled("circle");
    // A placeholder draws a mark in place of the ring, which would make the probes below
    // meaningless, so the test stops here.
    ASSERT_FALSE(ring.iconData().isPlaceholder());
    for (double size : {42.0, 63.0}) {
        // One colour for each kind of disc: the blue is dark enough for white, the yellow light
        // enough for black.
        for (const QColor& color : {QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xD6, 0x00)}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(color.name()).arg(size).toStdString());
            const auto view = ring.getIconWidget(color, size);
            // At ratio 1 the raster has one pixel per unit of size, so the fractions below can be
            // multiplied by size directly.
            const QImage image = view->toImage(1.0).convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(int(size), int(size)));
            // The disc's centre lies above the middle of the pin, at 0.405 of its height: pixel
            // (21, 17) at size 42 and (31, 25) at size 63.
            const QColor centre = image.pixelColor(int(size * 0.5), int(size * 0.405));
            EXPECT_TRUE(near(centre, view->discColor()))
                << centre.name(QColor::HexArgb).toStdString();
            EXPECT_TRUE(showsColourIn(image, QRectF(0.25, 0.12, 0.5, 0.5), color));
            // The frame in the colour below the disc, where the pin narrows to its point.
            EXPECT_TRUE(near(image.pixelColor(int(size * 0.5), int(size * 0.85)), color));
            // The fifth point is not a corner but lies low on the left, beside the narrowing tip:
            // pixel (9, 56) at size 63. Alpha must be exactly 0, so even a faint blended edge
            // reaching these points fails.
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(int(size) - 1, 0), QPoint(0, int(size) - 1),
                  QPoint(int(size) - 1, int(size) - 1),
                  QPoint(int(size * 0.15), int(size * 0.9))}) {
                EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
            }
        }
    }
}

TEST(MarkerViewPicture, APlaceholderShowsItsMarkInsteadOfAGlyph) {
    const FontAwesomeIcon& paidOnly = iconTitled("lightHouse");
    ASSERT_TRUE(paidOnly.iconData().isPlaceholder());
    const FontAwesomeIcon& drawn = iconTitled("solidLocationDot");
    const QColor color(0xE5, 0x39, 0x35);
    // Both pins share colour and size, so a difference between the two images can only come from
    // what is drawn on the disc.
    const QImage placeholder = paidOnly.getIconWidget(color, 63)->toImage();
    const QImage dot = drawn.getIconWidget(color, 63)->toImage();
    // The mark's dashed frame runs down the left of the glyph square, which the narrow dot
    // leaves free, and its question mark stands in the middle: not an empty disc.
    const QRectF leftEdge(0.27, 0.25, 0.04, 0.25);
    EXPECT_TRUE(showsColourIn(placeholder, leftEdge, color));
    EXPECT_FALSE(showsColourIn(dot, leftEdge, color));
    EXPECT_TRUE(showsColourIn(placeholder, QRectF(0.45, 0.3, 0.1, 0.15), color));
    // This red is dark enough for a white disc, and the point near the top shows that the mark
    // leaves it visible there.
    EXPECT_TRUE(near(placeholder.pixelColor(31, 6), QColor(0xFF, 0xFF, 0xFF)))
        << placeholder.pixelColor(31, 6).name(QColor::HexArgb).toStdString();
}

TEST(MarkerViewPicture, OddSizesNeitherCrashNorGrowPastTheCap) {
    const FontAwesomeIcon& dot = iconTitled("solidLocationDot");
    // A size that is zero, negative or not a number still yields a view. Painting it leaves the
    // middle of the box untouched, and toImage still returns an image that is not null.
    for (double size : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        const auto view = dot.getIconWidget(Qt::blue, size);
        ASSERT_NE(view, nullptr);
        QImage target(16, 16, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before the alpha check can mean
        // anything.
        target.fill(Qt::transparent);
        QPainter painter(&target);
        view->paint(painter, QRectF(0, 0, 16, 16));
        painter.end();
        EXPECT_EQ(target.pixelColor(8, 8).alpha(), 0);
        EXPECT_FALSE(view->toImage().isNull());
    }
    const auto huge = dot.getIconWidget(Qt::blue, 10000);
    const QImage image = huge->toImage(2.0);
    // 10000 at ratio 2 would need a side of 20000 pixels, so the cap applies. The next check shows
    // that the logical width stays 10000, which means the image's own pixel ratio is lowered to
    // the capped side divided by 10000.
    EXPECT_EQ(image.size(), QSize(MarkerView::kLargestRasterSide, MarkerView::kLargestRasterSide));
    EXPECT_DOUBLE_EQ(image.deviceIndependentSize().width(), 10000);
    // Painted into a box, the capped raster is scaled to fill it.
    QImage target(200, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    huge->paint(painter, QRectF(0, 0, 200, 200));
    painter.end();
    // Pixel (100, 170) is 0.85 of the way down the 200 box, the spot where the frame was probed
    // above. An unscaled raster would show another part of the pin there.
    EXPECT_TRUE(near(target.pixelColor(100, 170), QColor(Qt::blue)));
}

TEST(MarkerViewPicture, PaintsAtTheDevicePixelRatioThroughItsLook) {
    const auto view = iconTitled("solidTree").getIconWidget(QColor(0x43, 0xA0, 0x47), 42);
    // Size 42 at ratio 2 gives 84 pixels, so the probe at (42, 72) is again about 0.86 of the way
    // down, in the frame.
    const auto rendered = view->look()->render(QSize(42, 42), 2.0);
    ASSERT_TRUE(rendered.has_value()) << rendered.error().toStdString();
    EXPECT_EQ(rendered->size(), QSize(84, 84));
    const QImage image = rendered->toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(near(image.pixelColor(42, 72), QColor(0x43, 0xA0, 0x47)));
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

TEST(MarkerViewSheet, PinsInEightColoursAndAPlaceholder) {
    struct Pin {
        const char* title;
        QColor color;
    };
    const Pin pins[] = {
        {"solidLocationDot", QColor(0x1E, 0x88, 0xE5)},
        {"solidTree", QColor(0x43, 0xA0, 0x47)},
        {"solidHouse", QColor(0xE5, 0x39, 0x35)},
        {"solidStar", QColor(0xFF, 0xD6, 0x00)},
        {"solidFlag", QColor(0x8E, 0x24, 0xAA)},
        {"solidWater", QColor(0x00, 0xAC, 0xC1)},
        {"solidTriangleExclamation", QColor(0xFB, 0x8C, 0x00)},
        {"solidCar", QColor(0x21, 0x21, 0x21)},
        {"lightHouse", QColor(0x6D, 0x4C, 0x41)},
    };
    constexpr int kPinSize = 63;
    constexpr int kCell = 96;
    // One column per pin and two rows: nine pins make 864 by 192 pixels. The upper row stays light
    // and the lower one is painted dark, to show each pin on both grounds.
    QImage sheet(kCell * int(std::size(pins)), kCell * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xF5, 0xF5, 0xF5));
    QPainter painter(&sheet);
    painter.fillRect(QRect(0, kCell, sheet.width(), kCell), QColor(0x1E, 0x1A, 0x2E));
    for (std::size_t index = 0; index < std::size(pins); ++index) {
        const auto view = iconTitled(pins[index].title).getIconWidget(pins[index].color, kPinSize);
        for (int row = 0; row < 2; ++row) {
            // Centres the pin in its cell with a margin of (96 - 63) / 2 = 16.5. The pin at index
            // 2 in the lower row starts at (208.5, 112.5).
            const QPointF origin(int(index) * kCell + (kCell - kPinSize) / 2.0,
                                 row * kCell + (kCell - kPinSize) / 2.0);
            view->paint(painter, QRectF(origin, QSizeF(kPinSize, kPinSize)));
        }
    }
    // Painting has to be finished before the sheet is saved.
    painter.end();
    // mkpath creates missing parent folders and also succeeds when the folder is already there, so
    // repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR)));
    ASSERT_TRUE(sheet.save(QStringLiteral(TARNWELL_SCREENSHOT_DIR "/location_pins.png")));
}

}  // namespace
}  // namespace tarnwell
