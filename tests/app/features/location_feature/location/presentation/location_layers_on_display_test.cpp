// Sheets of the location layers on the map canvas of a virtual display, for review in the three
// device classes, each checked by pixel samples: the pins' discs, a hole left unfilled, the
// fill's alpha and the highlight's width.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTest>
#include <cmath>

#include "core/presentation/support/screenshot_capture.h"
#include "features/location_feature/location/presentation/generate_location_layer.h"
#include "location_layer_fakes.h"
#include "mapview/map_view.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace {

// The name goes into the sheet's file name and every failure message; the size becomes the
// window's geometry, in logical pixels.
struct SheetDevice {
    const char* name;
    QSize size;
};
// showAs() keeps a pointer to the entry it is given, so these entries must outlive each test.
// Static storage sees to that.
const SheetDevice kSheetDevices[] = {
    {"phone", {412, 860}}, {"tablet_landscape", {1280, 800}}, {"tablet_portrait", {800, 1280}}};

// The background of the bare map. Samples are compared with it exactly, without a tolerance, where
// nothing may have been drawn.
const QColor kPaper(0xF2, 0xEF, 0xE9);
// The type, the rows and the locations with a symbol all carry this one id, which ties a location
// to its row.
constexpr std::int64_t kRenderer = 5;

// Builds a picture of 4 × 4 cells, 12 pixels wide each, white where the cell indexes add up to an
// even number. Pixel (6, 6) is in cell (0, 0) and white; pixel (18, 6) is in cell (1, 0) and
// orange. The marker test samples exactly these two, so a change of cell size moves its samples.
QString checkerBase64() {
    QImage image(48, 48, QImage::Format_ARGB32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            image.setPixelColor(x, y, (x / 12 + y / 12) % 2 ? QColor(0xF5, 0x9E, 0x0B) : Qt::white);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// GeoJSON puts longitude before latitude, the reverse of LatLng's usual reading. Eight decimals of
// a degree are about a millimetre on the ground, far less than a pixel at zoom 16, so a position
// made from a pixel returns to that pixel.
QString position(const mapview::LatLng& at) {
    return QStringLiteral("[%1,%2]").arg(at.longitude, 0, 'f', 8).arg(at.latitude, 0, 'f', 8);
}
// Closes the ring by repeating its first position, as GeoJSON asks: the four corners from box()
// become five positions. The ring must not be empty, since front() is read without a check.
QString ringText(const std::vector<mapview::LatLng>& ring) {
    QStringList positions;
    for (const auto& at : ring) {
        positions << position(at);
    }
    positions << position(ring.front());
    return u'[' + positions.join(u',') + u']';
}

// Colours within a few steps of each other, channel by channel.
bool closeTo(const QColor& actual, const QColor& wanted, int tolerance = 12) {
    // The bound is inclusive and holds for each channel by itself; alpha is not compared. Callers
    // widen it to 30 or 40 where antialiasing or blending shifts the colour.
    return std::abs(actual.red() - wanted.red()) <= tolerance
           && std::abs(actual.green() - wanted.green()) <= tolerance
           && std::abs(actual.blue() - wanted.blue()) <= tolerance;
}

// Draws real layers on a real map window and reads the pixels back. A test calls showAs() first,
// because the geometry helpers ask the view's camera for positions, then showLayer(), then
// emphasizes a location if it needs one, and last shoot(), whose image goes to pixel() and
// verticalRun().
class LocationLayersOnDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        type->id = 1;
        type->defaultColour = QStringLiteral("#5D4037");
        type->externalRendererId = kRenderer;
        // A type without a renderer: its locations are drawn in its default colour.
        plainType->id = 2;
        plainType->defaultColour = QStringLiteral("#5D4037");
        // Markers and shapes look up their rows separately, so both get the same set; the test of
        // all kinds draws from both at once.
        rig.markerRows->rows = rows();
        rig.shapeRows->rows = rows();
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    // One row for each symbol from 1 to 7: 1 and 2 style markers, 3 and 4 lines, 5 and 6 polygons,
    // and 7 the pin in the stack of all kinds. The tests name these numbers in located(), so a
    // renumbered row changes what they draw.
    static std::vector<LocationExternalRendererModel> rows() {
        std::vector<LocationExternalRendererModel> all;
        // row() hands out references into this vector, which a reallocation would leave dangling.
        // Room for eight covers the seven rows; raise it when adding more.
        all.reserve(8);
        auto row = [&](std::int64_t symbol) -> LocationExternalRendererModel& {
            all.emplace_back();
            all.back().externalRendererId = kRenderer;
            all.back().externalRendererSymbolId = symbol;
            return all.back();
        };
        auto& picture = row(1);
        picture.imageData = checkerBase64();
        picture.imageName = QStringLiteral("checker");
        picture.width = 48;
        picture.height = 48;
        auto& turned = row(2);
        turned.colour = QStringLiteral("#EF6C00");
        // An eighth of a turn, in radians.
        turned.angle = M_PI / 4;
        auto& solidLine = row(3);
        solidLine.colour = QStringLiteral("#D32F2F");
        solidLine.outlineColour = QStringLiteral("#212121");
        solidLine.outlineWidth = 3;
        solidLine.outlineStyle = QStringLiteral("Solid");
        auto& dottedLine = row(4);
        dottedLine.colour = QStringLiteral("#1565C0");
        dottedLine.outlineColour = QStringLiteral("#90CAF9");
        dottedLine.outlineWidth = 2;
        dottedLine.outlineStyle = QStringLiteral("Dotted");
        auto& halfFill = row(5);
        halfFill.colour = QStringLiteral("#FF0000");
        halfFill.opacity = 0.5;
        halfFill.outlineColour = QStringLiteral("#B71C1C");
        halfFill.outlineWidth = 2;
        halfFill.outlineStyle = QStringLiteral("Solid");
        // Sets no outlineStyle, unlike the rows above; the polygon test takes its dotted border
        // from this row.
        auto& dottedBorder = row(6);
        dottedBorder.colour = QStringLiteral("#2E7D32");
        dottedBorder.opacity = 0.3;
        dottedBorder.outlineColour = QStringLiteral("#1B5E20");
        dottedBorder.outlineWidth = 3;
        row(7).colour = QStringLiteral("#2E7D32");
        return all;
    }

    // Replaces the view, so that every device starts on a map without the layers of the one
    // before, at the same centre and zoom.
    void showAs(const SheetDevice& device) {
        view = std::make_unique<mapview::MapView>(mapview::MapOptions{
            .initialCenter = {-41.2865, 174.7762}, .initialZoom = 16, .backgroundColor = kPaper});
        view->setWindowFlag(Qt::FramelessWindowHint);
        view->setGeometry(QRect(QPoint(0, 0), device.size));
        view->show();
        // The view's width, height and camera are read as soon as this returns, so the window has
        // to be on display by then.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), remainingTestWaitMs()));
        // The parameter is a reference to an entry of kSheetDevices, because the tests loop by
        // reference. Looping by value would leave this pointing at a dead copy.
        this->device = &device;
    }

    // Turns fractions of the view into logical pixels, so one layout fits all devices: (0.5, 0.3)
    // is (206, 258) on the phone and (640, 240) on the landscape tablet.
    QPointF screen(double fx, double fy) const { return {fx * view->width(), fy * view->height()}; }
    // The way back from a pixel to the ground. Geometry built here appears at screen(fx, fy) as
    // long as the camera does not move between building and sampling.
    mapview::LatLng at(double fx, double fy) const {
        return view->camera().positionFor(screen(fx, fy));
    }
    QString point(double fx, double fy) const {
        return QStringLiteral(R"({"type":"Point","coordinates":%1})").arg(position(at(fx, fy)));
    }
    QString line(std::vector<QPointF> fractions) const {
        QStringList positions;
        for (const QPointF& fraction : fractions) {
            positions << position(at(fraction.x(), fraction.y()));
        }
        return QStringLiteral(R"({"type":"LineString","coordinates":[%1]})")
            .arg(positions.join(u','));
    }
    // The corners run clockwise on the screen from the top left and are left open for ringText()
    // to close. Outer rings and holes run the same way, so only their order in the polygon tells
    // them apart.
    std::vector<mapview::LatLng> box(double fx, double fy, double fw, double fh) const {
        return {at(fx, fy), at(fx + fw, fy), at(fx + fw, fy + fh), at(fx, fy + fh)};
    }
    QString polygon(std::vector<mapview::LatLng> outer,
                    std::vector<std::vector<mapview::LatLng>> holes = {}) const {
        // The outer ring has to come first; GeoJSON reads every later ring as a hole.
        QStringList rings{ringText(outer)};
        for (const auto& hole : holes) {
            rings << ringText(hole);
        }
        return QStringLiteral(R"({"type":"Polygon","coordinates":[%1]})").arg(rings.join(u','));
    }

    // The symbol decides the rest: with one, the location belongs to type 1 and names kRenderer;
    // without one, it belongs to type 2 and names no renderer, which leads to the default colour.
    std::shared_ptr<const MapLocationModel> located(std::int64_t id, QString geometry,
                                                    std::optional<std::int64_t> symbol,
                                                    QString icon = QStringLiteral("House"),
                                                    QString colour = QStringLiteral("#D32F2F")) {
        // Works on a copy of what mapLocation() returns, so that the fields below can be set
        // before the result is shared as const.
        auto location = std::make_shared<MapLocationModel>(
            *mapLocation(id, std::move(geometry), symbol ? 1 : 2));
        location->icon = std::move(icon);
        location->colour = std::move(colour);
        location->externalRendererSymbolId = symbol;
        location->externalRendererId =
            symbol ? std::optional<std::int64_t>(kRenderer) : std::nullopt;
        return location;
    }

    // The layers of both types: the locations with a symbol are of the type with a renderer,
    // the others of the plain type.
    void showLayer(const QString& geometryType, MapLocations locations) {
        // Both types must have the same geometry type, since it chooses the kind of layer
        // generated for each of them below.
        type->geometryType = geometryType;
        plainType->geometryType = geometryType;
        for (const auto& ofType : {type, plainType}) {
            // Both calls get the full list of locations; the type id picks out the ones that
            // belong in the layer. The view's own pixel ratio goes into the context, so showAs()
            // must have run.
            view->layers().add(generateLocationLayer({type, plainType}, locations, false, 1,
                                                     ofType->id,
                                                     rig.context(view->devicePixelRatioF())));
        }
        settleLayers();
    }

    QImage shoot(const QString& sheet) {
        // Settles once more because the tests emphasize a location after showLayer() has already
        // settled. Without this the sheet could show the state before the highlight.
        settleLayers();
        view->repaint();
        saveScreenshot(view.get(),
                       QStringLiteral("location_layers_%1_%2").arg(sheet, device->name));
        return view->grab().toImage();
    }
    QColor pixel(const QImage& image, QPointF logical) const {
        // Samples are given in logical pixels, while a grabbed image is in device pixels. At a
        // ratio of 2, (206, 258) reads the image at (412, 516).
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor((logical * ratio).toPoint());
    }
    // The length of the run of pixels close to `color` going down through `logical`.
    int verticalRun(const QImage& image, QPointF logical, const QColor& color) const {
        const qreal ratio = image.devicePixelRatio();
        const int x = int(logical.x() * ratio);
        int run = 0;
        int best = 0;
        // Looks from 20 logical pixels above the point to 20 below it, so a run can be 40 at most
        // and the point must lie at least 20 inside the view.
        for (int y = int((logical.y() - 20) * ratio); y < int((logical.y() + 20) * ratio); ++y) {
            // One pixel that does not match ends the run. The wide tolerance still counts edge
            // pixels that are mixed only a little with their neighbour.
            run = closeTo(image.pixelColor(x, y), color, 40) ? run + 1 : 0;
            best = std::max(best, run);
        }
        // Back to logical pixels, rounded: a run of 19 device pixels at a ratio of 2 is 9.5 and
        // gives 10.
        return int(std::lround(best / ratio));
    }

    // Members are destroyed from the last to the first, so the view and its layers go before the
    // types and the rig they were built from.
    LocationLayerRig rig;
    std::shared_ptr<LocationTypeModel> type = std::make_shared<LocationTypeModel>();
    std::shared_ptr<LocationTypeModel> plainType = std::make_shared<LocationTypeModel>();
    std::unique_ptr<mapview::MapView> view;
    const SheetDevice* device = nullptr;
};

TEST_F(LocationLayersOnDisplayTest, MarkersOfPinsPicturesATurnAndTheFallbackWithTheSelectedFirst) {
    for (const SheetDevice& sheet : kSheetDevices) {
        showAs(sheet);
        // Locations 1 to 3 are pins of different brightness, 4 is the picture, 5 the turned pin, 6
        // has an icon name without a glyph, and 7 is the one selected below.
        showLayer(
            QStringLiteral("Point (Single)"),
            {located(1, point(0.2, 0.3), std::nullopt, QStringLiteral("House")),
             located(2, point(0.5, 0.3), std::nullopt, QStringLiteral("Tree"),
                     QStringLiteral("#2E7D32")),
             located(3, point(0.8, 0.3), std::nullopt, QStringLiteral("Car"),
                     QStringLiteral("#FFEB3B")),
             located(4, point(0.2, 0.6), 1), located(5, point(0.5, 0.6), 2, QStringLiteral("Flag")),
             located(6, point(0.8, 0.6), std::nullopt, QStringLiteral("NoSuchGlyph"),
                     QStringLiteral("#6A1B9A")),
             located(7, point(0.5, 0.85), std::nullopt, QStringLiteral("Star"),
                     QStringLiteral("#00838F"))});
        // Passes a new model with id 7, not the object held by the layer, so the pin has to be
        // found by more than its address.
        rig.taps->emphasizeLocation(mapLocation(7, QString()));
        const QImage image = shoot(QStringLiteral("markers"));

        // A dark pin has a white disc, a light one a black disc, beside the glyph.
        const QPointF red = screen(0.2, 0.3);
        EXPECT_TRUE(closeTo(pixel(image, red + QPointF(-11.5, -25)), Qt::white, 40)) << sheet.name;
        // Four pixels above the point is close to the pin's tip, below the disc, where the pin's
        // own colour shows.
        EXPECT_TRUE(closeTo(pixel(image, red + QPointF(0, -4)), QColor(0xD3, 0x2F, 0x2F), 40))
            << sheet.name;
        const QPointF yellow = screen(0.8, 0.3);
        EXPECT_TRUE(closeTo(pixel(image, yellow + QPointF(0, -33)), Qt::black, 40)) << sheet.name;
        // The picture covers its 48 × 48 box above its point.
        const QPointF picture = screen(0.2, 0.6);
        // The box reaches from -24 to 24 across and from -48 to 0 down, so this offset is the
        // picture's pixel (6, 6), a white cell.
        EXPECT_TRUE(closeTo(pixel(image, picture + QPointF(-18, -42)), Qt::white, 30))
            << sheet.name;
        // Pixel (18, 6), one cell to the right. Together the two samples show that the picture is
        // neither shifted, scaled nor mirrored.
        EXPECT_TRUE(closeTo(pixel(image, picture + QPointF(-6, -42)), QColor(0xF5, 0x9E, 0x0B), 30))
            << sheet.name;
        // Six pixels to the left of the box, whose edge is at -24, so the bare map must show.
        EXPECT_EQ(pixel(image, picture + QPointF(-30, -24)), kPaper) << sheet.name;
        // The selected pin is 63 high: its disc stands higher than a normal pin's would.
        const QPointF selected = screen(0.5, 0.85);
        // The red pin's sample enlarged by half, as the pin is: -25 × 1.5 = -37.5, and -11.5 × 1.5
        // is about -17.
        EXPECT_TRUE(closeTo(pixel(image, selected + QPointF(-17, -37.5)), Qt::white, 40))
            << sheet.name;
    }
}

TEST_F(LocationLayersOnDisplayTest, LinesSolidAndDottedWithTheirBordersAndAHighlight) {
    for (const SheetDevice& sheet : kSheetDevices) {
        showAs(sheet);
        // Locations 1 and 3 share symbol 3 and differ only in the highlight, so their runs of red
        // can be compared directly.
        showLayer(QStringLiteral("Line (Single)"),
                  {located(1, line({{0.1, 0.2}, {0.9, 0.2}}), 3),
                   located(2, line({{0.1, 0.4}, {0.5, 0.5}, {0.9, 0.4}}), 4),
                   located(3, line({{0.1, 0.7}, {0.9, 0.7}}), 3),
                   located(4, line({{0.1, 0.85}, {0.9, 0.85}}), std::nullopt)});
        rig.taps->emphasizeLocation(mapLocation(3, QString()));
        const QImage image = shoot(QStringLiteral("lines"));

        const QColor red(0xD3, 0x2F, 0x2F);
        // Stroke 1 inside a black border of 3 each side; highlighted, all of 1 + 2 × 4.5 red.
        const int normal = verticalRun(image, screen(0.5, 0.2), red);
        const int highlighted = verticalRun(image, screen(0.5, 0.7), red);
        // Up to 2 instead of exactly 1, because a stroke between two pixel rows colours both of
        // them in part.
        EXPECT_LE(normal, 2) << sheet.name;
        // The expected width is 10; one pixel either way is left for the edges.
        EXPECT_GE(highlighted, 9) << sheet.name;
        EXPECT_LE(highlighted, 11) << sheet.name;
        // The stroke ends 0.5 from the centre and the border 3.5 from it, so an offset of 2 is
        // well inside the border.
        EXPECT_TRUE(
            closeTo(pixel(image, screen(0.5, 0.2) + QPointF(0, 2)), QColor(0x21, 0x21, 0x21), 40))
            << sheet.name;
        // The type's default colour without a symbol.
        EXPECT_GE(verticalRun(image, screen(0.5, 0.85), QColor(0x5D, 0x40, 0x37)), 4) << sheet.name;
    }
}

TEST_F(LocationLayersOnDisplayTest, PolygonsWithHolesFillAlphaADottedBorderAndAHighlight) {
    for (const SheetDevice& sheet : kSheetDevices) {
        showAs(sheet);
        // The hole lies within the first polygon, from 0.4 to 0.6 across and from 0.2 to 0.35
        // down. The sample at (0.2, 0.3) is left of it, on the fill, and (0.5, 0.275) is its
        // centre.
        showLayer(QStringLiteral("Polygon (Single)"),
                  {located(1, polygon(box(0.1, 0.1, 0.8, 0.35), {box(0.4, 0.2, 0.2, 0.15)}), 5),
                   located(2, polygon(box(0.1, 0.55, 0.35, 0.3)), 6),
                   located(3, polygon(box(0.55, 0.55, 0.35, 0.3)), std::nullopt)});
        rig.taps->emphasizeLocation(mapLocation(3, QString()));
        const QImage image = shoot(QStringLiteral("polygons"));

        // Red at alpha 127 over the paper, and the paper itself in the hole.
        const QColor halfRed((0xF2 * 128 + 255 * 127) / 255, (0xEF * 128) / 255,
                             (0xE9 * 128) / 255);
        // The blend works out as (248, 119, 116), for instance 239 × 128 / 255 = 119 for green.
        EXPECT_TRUE(closeTo(pixel(image, screen(0.2, 0.3)), halfRed, 10))
            << sheet.name << " " << pixel(image, screen(0.2, 0.3)).name().toStdString();
        EXPECT_EQ(pixel(image, screen(0.5, 0.275)), kPaper) << sheet.name;
        // The unfilled polygon of the default style is filled while it is highlighted.
        EXPECT_NE(pixel(image, screen(0.725, 0.7)), kPaper) << sheet.name;
    }
}

TEST_F(LocationLayersOnDisplayTest, AnAllKindsStackWithMarkersLowestAndPolygonsHighest) {
    for (const SheetDevice& sheet : kSheetDevices) {
        showAs(sheet);
        // The line is wider than the polygon, 0.05 to 0.95 against 0.15 to 0.85, so it shows both
        // uncovered and covered. The pin stands on the line in the middle of the polygon's width.
        showLayer(QStringLiteral("All (Supports any type)"),
                  {located(1, polygon(box(0.15, 0.2, 0.7, 0.5)), 5),
                   located(2, line({{0.05, 0.45}, {0.95, 0.45}}), 3),
                   located(3, point(0.5, 0.45), 7, QStringLiteral("Tree"))});
        const QImage image = shoot(QStringLiteral("all_kinds"));

        // The half-red polygon lies over the line's dark border and over the green pin.
        const QPointF border(0, 2);
        // At 0.1 the line is still outside the polygon, so its border has its plain colour here.
        EXPECT_TRUE(closeTo(pixel(image, screen(0.1, 0.45) + border), QColor(0x21, 0x21, 0x21), 40))
            << sheet.name;
        // The same border under the fill: (33 × 128 + 255 × 127) / 255 = 143 for red and 33 × 128
        // / 255 = 16 for the others. With the line on top it would still be (33, 33, 33).
        EXPECT_TRUE(closeTo(pixel(image, screen(0.3, 0.45) + border), QColor(143, 16, 16), 30))
            << sheet.name;
        // Four pixels up is just clear of the line's border, which ends at 3.5, so only pin and
        // fill mix: red is (46 × 128 + 255 × 127) / 255 = 150.
        EXPECT_TRUE(
            closeTo(pixel(image, screen(0.5, 0.45) + QPointF(0, -4)), QColor(150, 63, 25), 40))
            << sheet.name;
    }
}

}  // namespace
}  // namespace tarnwell::testing
